#include "gui/shell/getting_started.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Korvane {

CGettingStartedDlg::CGettingStartedDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("gettingStarted"));
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    QFont bigger = m_heading->font();
    bigger.setBold(true);
    bigger.setPointSizeF(bigger.pointSizeF() * 1.2);
    m_heading->setFont(bigger);
    m_heading->setTextFormat(Qt::PlainText);
    layout->addWidget(m_heading);
    // The steps scroll on a small screen rather than push the dialog past it.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_steps = new QLabel(scroll);
    m_steps->setTextFormat(Qt::PlainText);
    m_steps->setWordWrap(true);
    m_steps->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_steps->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_steps->setFocusPolicy(Qt::StrongFocus); // read with the keyboard and a screen reader
    scroll->setWidget(m_steps);
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_close = buttons->button(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    RetranslateUi();
    resize(560, 420);
}

QString CGettingStartedDlg::Text() const {
    return m_steps->text();
}

void CGettingStartedDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void CGettingStartedDlg::RetranslateUi() {
    setWindowTitle(tr("Getting started"));
    m_heading->setText(tr("From the box to a moving car in three steps"));
    m_steps->setText(
        tr("1. Choose your product in Product Select. The station shows its panel and remembers "
           "the choice.\n\n"
           "2. Connect it. Plug in its USB cable, or pair its Bluetooth module, then open "
           "Config → Bluetooth/COM Config, pick its port (each port says what it is) and press "
           "Open. A Raspberry Pi car can be reached over its own Wi-Fi instead: join that network, "
           "type the car's address in the panel and press its button to connect the control. "
           "The line above the panel says what is still missing.\n\n"
           "3. Use the panel: the buttons, or the keys W, A, S and D to drive and Space to stop "
           "while the panel has the focus. View → Frame monitor lists every frame sent and "
           "received.\n\n"
           "More: the manual page (man korvane) and the README that comes with the station "
           "describe every panel, the simulator for practising without a device, and sharing "
           "a classroom's stations over MQTT."));
    m_steps->setAccessibleDescription(tr("Getting started"));
}

} // namespace Korvane

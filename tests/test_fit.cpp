// Every panel on the screens of a classroom: a netbook's 1024 by 600 and laptops scaled 1.25,
// 1.5 and 2 times (the test runs once per scale; QT_SCALE_FACTOR says which). Every control
// is reachable, readable and clear of the others, and the window never grows by itself.
#include "core/products/catalogue.h"
#include "gui/boards/dlg_grid_ctrl.h"
#include "gui/common/message_seam.h"
#include "gui/panels/panel_base.h"
#include "gui/shell/about_dlg.h"
#include "gui/shell/config_dlg.h"
#include "gui/shell/getting_started.h"
#include "gui/shell/main_frame.h"
#include "gui/shell/mqtt_dlg.h"
#include "gui/shell/product_select_dlg.h"
#include "gui/wifi_cars/dlg_manipulator.h"
#include "gui/wifi_cars/snapshot_video.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Korvane;

namespace {

// The logical size of the screen a scale factor stands for (QT_SCALE_FACTOR works in logical
// pixels: a 1600 by 1000 screen at 1.5 times is 1066 by 666).
QSize ScreenAtScale() {
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    if (scale >= 2)
        return {1920 / 2, 1080 / 2};
    if (scale >= 1.5)
        return {1066, 666};
    if (scale >= 1.25)
        return {1280 * 4 / 5, 800 * 4 / 5};
    return {1024, 600};
}

// A control the user reads or works: not a box that only holds others.
bool IsControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || w->property("ctrlId").isValid();
}

QString Named(const QWidget* w) {
    const QVariant id = w->property("ctrlId");
    return QStringLiteral("%1 %2%3").arg(
        QString::fromLatin1(w->metaObject()->className()), w->objectName(),
        id.isValid() ? QStringLiteral(" (%1)").arg(id.toInt()) : QString());
}

// The least a control needs to be read: a push button or a label its text in one line (a
// button a few pixels more for its frame), anything else what its style asks at the least.
QSize Needs(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    auto textOf = [](QString text) { return text.remove(QLatin1Char('&')); };
    if (const auto* b = qobject_cast<const QPushButton*>(w); b && !b->text().isEmpty())
        return {fm.horizontalAdvance(textOf(b->text())) + 4, fm.height()};
    if (const auto* b = qobject_cast<const QToolButton*>(w);
        b && !b->text().isEmpty() && b->icon().isNull())
        return {fm.horizontalAdvance(textOf(b->text())) + 4, fm.height()};
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull())
            return {};
        if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
            return {};
        int widest = 0;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(textOf(line)));
        return {widest, fm.height()};
    }
    return w->minimumSizeHint().expandedTo(w->minimumSize());
}

// What is wrong with the controls under root as shown now: cut off, squeezed below what they
// need, or lying over another; empty when nothing is.
QStringList Faults(QWidget* root) {
    QStringList faults;
    QList<QWidget*> shown;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || !IsControl(w))
            continue;
        // Inside a control (a spin box's edit, a scroll bar of a list): part of that control.
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            inner = inner || (IsControl(p) && !qobject_cast<const QAbstractScrollArea*>(p)) ||
                    qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (inner)
            continue;
        shown << w;
        const QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
        // Every ancestor up to the root holds it whole: nothing of it is clipped away.
        for (QWidget* p = w->parentWidget(); p && p != root->parentWidget();
             p = p->parentWidget()) {
            const QRect inside(p->mapTo(root, QPoint(0, 0)), p->size());
            if (!inside.contains(r)) {
                faults << QStringLiteral("%1 cut off by %2").arg(Named(w), Named(p));
                break;
            }
        }
        const QSize need = Needs(w);
        if (need.isValid() && (w->width() < need.width() || w->height() < need.height()))
            faults << QStringLiteral("%1 squeezed to %2x%3, needs %4x%5")
                          .arg(Named(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(need.width())
                          .arg(need.height());
    }
    for (int i = 0; i < shown.size(); ++i) {
        const QRect a(shown[i]->mapTo(root, QPoint(0, 0)), shown[i]->size());
        for (int j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i]))
                continue;
            const QRect b(shown[j]->mapTo(root, QPoint(0, 0)), shown[j]->size());
            if (a.intersects(b))
                faults << QStringLiteral("%1 over %2").arg(Named(shown[i]), Named(shown[j]));
        }
    }
    return faults;
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT
    const CMessageSeam m_seam;

  private slots:
    // The check itself: it finds a control over another, one squeezed and one cut off, and
    // passes a laid-out form.
    void theCheckSeesWhatIsWrong() {
        QWidget form;
        form.resize(200, 100);
        auto* a = new QPushButton(QStringLiteral("Forward"), &form);
        auto* b = new QPushButton(QStringLiteral("Backward"), &form);
        a->setGeometry(0, 0, 100, 30);
        b->setGeometry(50, 10, 100, 30); // over the first
        auto* sliver = new QPushButton(QStringLiteral("Stop the car"), &form);
        sliver->setGeometry(0, 50, 12, 30);
        auto* label = new QLabel(QStringLiteral("Distance"), &form);
        label->setGeometry(180, 60, 80, 20); // past the form's edge
        form.show();
        const QStringList faults = Faults(&form);
        QVERIFY2(faults.size() == 3, qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(faults[0].contains(QStringLiteral("squeezed")) ||
                faults[1].contains(QStringLiteral("squeezed")));

        QWidget laidOut;
        auto* layout = new QVBoxLayout(&laidOut);
        for (const char* text : {"Forward", "Backward", "Stop the car"})
            layout->addWidget(new QPushButton(QString::fromLatin1(text)));
        layout->addWidget(new QLabel(QStringLiteral("Distance")));
        laidOut.show();
        QVERIFY(Faults(&laidOut).isEmpty());
    }

    void everyPanelFitsTheScreen_data() {
        QTest::addColumn<int>("product");
        for (int p = 0; p < ProductCount(); ++p)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(p).arg(ProductLabel(p)))) << p;
    }
    void everyPanelFitsTheScreen() {
        QFETCH(int, product);
        const QSize screen = ScreenAtScale();
        CMainFrame frame;
        frame.resize(screen);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.SelectProduct(product);
        QCoreApplication::sendPostedEvents(); // the layouts' own posted requests
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The window never grows by itself (the Alder robot car's small panel shrinks it).
        QVERIFY2(frame.width() <= screen.width() && frame.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
        CPanelBase* panel = frame.CurrentPanel();
        QVERIFY(panel);
        // Reachable: the panel is whole where it is, or scrolls into view.
        auto* scroll = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
        const QRect visible(panel->mapTo(&frame, QPoint(0, 0)), panel->size());
        QVERIFY2(scroll || frame.rect().contains(visible),
                 qPrintable(QStringLiteral("panel at %1,%2 %3x%4 in a %5x%6 window")
                                .arg(visible.x())
                                .arg(visible.y())
                                .arg(visible.width())
                                .arg(visible.height())
                                .arg(frame.width())
                                .arg(frame.height())));
        // The window could be as small as the screen (a window manager holds it there).
        const QSize least = frame.minimumSizeHint();
        QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        QVERIFY(panel->findChildren<QAbstractButton*>().size() >= 5); // a panel was checked
        QStringList faults = Faults(panel);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // A camera's first picture changes nothing of that.
        if (auto* video = panel->findChild<CVideoArea*>()) {
            QImage picture(640, 480, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            video->SetPicture(picture);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY(frame.width() <= screen.width() && frame.height() <= screen.height());
            faults = Faults(panel);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

    void everyDialogFitsTheScreen() {
        const QSize screen = ScreenAtScale();
        CMainFrame frame;
        frame.resize(screen);
        frame.show();
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.push_back(std::make_unique<CProductSelectDlg>(&frame));
        dialogs.push_back(std::make_unique<CConfigDlg>(&frame));
        dialogs.push_back(std::make_unique<CMqttDlg>(CStationSettings::MqttChoice{}, &frame));
        dialogs.push_back(std::make_unique<CAboutDlg>(&frame));
        dialogs.push_back(std::make_unique<CGettingStartedDlg>(&frame));
        dialogs.push_back(std::make_unique<CDlgManipulator>(
            ArmPose{}, [](const QByteArray&) { return true; }, QString(), &frame));
        frame.SelectProduct(0);
        dialogs.push_back(std::make_unique<CDlgGridCtrl>(
            dynamic_cast<CPanelHost*>(&frame), [] { return 0; }, &frame));
        for (const auto& dialog : dialogs) {
            const QString name = QString::fromLatin1(dialog->metaObject()->className());
            // Shown at the size it asks for, held within the screen.
            const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
            QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 needs %2x%3")
                                    .arg(name)
                                    .arg(least.width())
                                    .arg(least.height())));
            dialog->resize(dialog->sizeHint().boundedTo(screen).expandedTo(least));
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            const QStringList faults = Faults(dialog.get());
            QVERIFY2(faults.isEmpty(),
                     qPrintable(name + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
            dialog->hide();
        }
    }
};

QTEST_MAIN(TestFit)
#include "test_fit.moc"

#include "gui/shell/panel_stack.h"

#include "gui/panels/panel_base.h"

#include <QScrollArea>

namespace Korvane {

CPanelStack::CPanelStack(CPanelHost* host, QWidget* parent)
    : QStackedWidget(parent), m_host(host) {}

CPanelBase* CPanelStack::Show(int dialogId) {
    CPanelBase* panel = PanelFor(dialogId);
    if (CPanelBase* leaving = Current(); leaving && leaving != panel)
        leaving->OnLeave();
    const bool created = !panel;
    if (created) {
        // Each panel in a scroll area of its own: on a small screen (a netbook, a laptop scaled
        // up) it keeps the room its controls need and scrolls, and the window never has to
        // grow past the screen to hold it.
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("panelScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus); // the keys are the panel's (driving)
        panel = CreatePanel(dialogId, m_host, scroll);
        scroll->setWidget(panel);
        m_panels.insert(dialogId, panel);
        m_pages.insert(panel, scroll);
        addWidget(scroll);
    }
    setCurrentWidget(m_pages.value(panel));
    if (created)
        panel->OnInitialUpdate();
    panel->setFocus();
    return panel;
}

CPanelBase* CPanelStack::Current() const {
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it)
        if (it.value() == currentWidget())
            return it.key();
    return nullptr;
}

} // namespace Korvane

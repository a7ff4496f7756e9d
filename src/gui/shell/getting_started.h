#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace Korvane {

// Help → Getting started: the three steps from a product in its box to a car that drives, in
// the language in use, and where the rest is written. Opened without waiting; it closes by
// itself.
class CGettingStartedDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CGettingStartedDlg(QWidget* parent = nullptr);
    // The page's text (its steps), as shown.
    QString Text() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();

    QLabel* m_heading = nullptr;
    QLabel* m_steps = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace Korvane

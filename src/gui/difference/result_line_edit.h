#pragma once
// A read-only result field: grey background, red text for negative results, and the whole
// text selected when it gets the focus so that it can be copied at once.

#include <QLineEdit>

namespace qw::gui {

class ResultLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit ResultLineEdit(QWidget* parent = nullptr);

    void SetRed(bool red);
    bool IsRed() const { return red_; }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  signals:
    void doubleClicked();

  private:
    bool red_ = false;
};

}  // namespace qw::gui

#pragma once
// A label of one line that shortens its text with "…" where the room ends; the whole text
// stays its tool tip and what a screen reader announces.

#include <QLabel>

namespace qw::gui {

class ElidedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    void SetFullText(const QString& text);
    const QString& FullText() const { return fullText_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Elide();
    QString fullText_;
};

}  // namespace qw::gui

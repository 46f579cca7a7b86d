#pragma once
// The banner across the top of the about tab: the program's name on a blue band, drawn
// at any size and pixel ratio instead of shipping a picture.

#include <QWidget>

namespace qw::gui {

class AboutBanner : public QWidget {
    Q_OBJECT
  public:
    explicit AboutBanner(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qw::gui

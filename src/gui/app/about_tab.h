#pragma once

#include <QWidget>

namespace qw::gui {

class FrmMain;

class AboutTab : public QWidget {
    Q_OBJECT
public:
    explicit AboutTab(FrmMain* main, QWidget* parent = nullptr);

    void ApplyCaptions();

private:
    FrmMain* main_;
};

}  // namespace qw::gui

#pragma once

#include <QWidget>

namespace qw::gui {

class FrmMain;

class HolidayTab : public QWidget {
    Q_OBJECT
public:
    explicit HolidayTab(FrmMain* main, QWidget* parent = nullptr);

    void ApplyCaptions();

private:
    FrmMain* main_;
};

}  // namespace qw::gui

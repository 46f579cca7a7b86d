#pragma once

#include <QWidget>

namespace qw::gui {

class FrmMain;

class CalendarTab : public QWidget {
    Q_OBJECT
public:
    explicit CalendarTab(FrmMain* main, QWidget* parent = nullptr);

    void ApplyCaptions();

private:
    FrmMain* main_;
};

}  // namespace qw::gui

#pragma once

#include <QWidget>

namespace qw::gui {

class FrmMain;

class DateInfoTab : public QWidget {
    Q_OBJECT
public:
    explicit DateInfoTab(FrmMain* main, QWidget* parent = nullptr);

    void ApplyCaptions();

private:
    FrmMain* main_;
};

}  // namespace qw::gui

#pragma once

#include <QWidget>

namespace qw::gui {

class FrmMain;

class DiffTab : public QWidget {
    Q_OBJECT
public:
    explicit DiffTab(FrmMain* main, QWidget* parent = nullptr);

    void ApplyCaptions();

private:
    FrmMain* main_;
};

}  // namespace qw::gui

#pragma once
// The page control of the main window: a tab widget whose tabs all have the
// same fixed size, whatever their captions.

#include <QTabWidget>

class TPageControl : public QTabWidget {
    Q_OBJECT

public:
    static constexpr int TabWidth = 100;
    static constexpr int TabHeight = 20;

    explicit TPageControl(QWidget* parent = nullptr);
};

#pragma once
// Windows' own high-contrast setting (SystemParametersInfo's
// SPI_GETHIGHCONTRAST, the HCF_HIGHCONTRASTON flag): read at once, and
// again whenever Windows tells the program's windows that a setting
// changed (WM_SETTINGCHANGE, WM_SYSCOLORCHANGE), through a native event
// filter on the application.

#include "../services/desktop_look.h"

#include <QAbstractNativeEventFilter>
#include <functional>

class WindowsLook : public DesktopLook, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // read: whether high contrast is on; by default Windows' setting.
    explicit WindowsLook(std::function<bool()> read = systemSetting(), QObject* parent = nullptr);
    ~WindowsLook() override;

    static std::function<bool()> systemSetting();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<bool()> read_;
};

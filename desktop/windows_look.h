#pragma once
// Windows' own high-contrast setting (SystemParametersInfo's
// SPI_GETHIGHCONTRAST, the HCF_HIGHCONTRASTON flag) and its wish for less
// motion (SPI_GETCLIENTAREAANIMATION off): read at once, and again whenever Windows tells the program's windows that a setting
// changed (WM_SETTINGCHANGE, WM_SYSCOLORCHANGE), through a native event
// filter on the application. The cursor's size is not told.

#include "../services/desktop_look.h"

#include <QAbstractNativeEventFilter>
#include <functional>

class WindowsLook : public DesktopLook, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // read: whether high contrast is on; readStill: whether animations
    // are off; by default Windows' settings.
    explicit WindowsLook(std::function<bool()> read = systemSetting(),
                         std::function<bool()> readStill = systemStill(), QObject* parent = nullptr);
    ~WindowsLook() override;

    static std::function<bool()> systemSetting();
    static std::function<bool()> systemStill();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<bool()> read_;
    std::function<bool()> readStill_;
};

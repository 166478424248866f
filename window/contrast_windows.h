#pragma once
// Windows' own high-contrast setting (SystemParametersInfo's
// SPI_GETHIGHCONTRAST, the HCF_HIGHCONTRASTON flag): read at start, and
// again whenever Windows tells its windows that a setting changed
// (WM_SETTINGCHANGE), through a native event filter on the application.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class WindowsContrast : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // read: whether high contrast is on; by default Windows' setting.
    explicit WindowsContrast(std::function<bool()> read = systemSetting(), QObject* parent = nullptr);
    ~WindowsContrast() override;

    bool high() const { return high_; }
    static std::function<bool()> systemSetting();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // At each change of the setting.
    void contrastChanged(bool high);

private:
    void reread();

    std::function<bool()> read_;
    bool high_;
};

// What a screen reader on Windows (Narrator, NVDA) finds in the game's
// window, through UI Automation: its client (here Wine's) asks the window
// that Qt's UI Automation backend serves.
// It prints each element under the window "vorlane": its control type's
// number, a space, its name; exit status 0 when it could. (A press through
// the Invoke pattern cannot be tried under Wine 10: its client answers
// E_NOTIMPL for another process's patterns.)

#include <windows.h>
#include <uiautomation.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

int main()
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation* uia = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                reinterpret_cast<void**>(&uia))))
        return 1;
    const HWND window = FindWindowW(nullptr, L"vorlane");
    IUIAutomationElement* root = nullptr;
    if (!window || FAILED(uia->ElementFromHandle(window, &root)) || !root)
        return 1;
    IUIAutomationCondition* all = nullptr;
    IUIAutomationElementArray* found = nullptr;
    uia->CreateTrueCondition(&all);
    if (FAILED(root->FindAll(TreeScope_Descendants, all, &found)) || !found)
        return 1;
    int count = 0;
    found->get_Length(&count);
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement* element = nullptr;
        found->GetElement(i, &element);
        BSTR name = nullptr;
        CONTROLTYPEID type = 0;
        element->get_CurrentName(&name);
        element->get_CurrentControlType(&type);
        const std::string text = utf8(name);
        SysFreeString(name);
        std::printf("%d %s\n", int(type), text.c_str());
    }
    return 0;
}

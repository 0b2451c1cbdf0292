// A UI Automation client that answers one request a line on standard input,
// so that tests/windows/uia/check-uia.py can look at the program as Narrator
// and NVDA do while it types into it. Built with MinGW-w64 against
// uiautomationclient.h (Debian 13's mingw-w64-common has it; older MinGW
// headers lack IUIAutomation).
//
// Requests (answers are UTF-8 lines; the last line of every answer is "."):
//   window TITLE   the top-level window of that title becomes the one
//                  looked at; answers "found" or "none"
//   tree           the window's control elements, one a line, indented two
//                  blanks a level: TYPE<TAB>NAME<TAB>AUTOMATION-ID<TAB>
//                  focusable|not-focusable<TAB>focused|-
//   focus          the focus changes heard since the last "focus", one a
//                  line: TYPE<TAB>NAME
//   keys KEY...    presses each key (Tab, shift+Tab, Return, space, alt+w,
//                  ctrl+a, ...) with SendInput, which Wine queues like a
//                  keyboard's, for the window that has the focus
//   type TEXT      types TEXT one character at a time, each with the key
//                  that gives it on the current keyboard layout
//   quit           ends the client
// A request that fails answers "error: ..." before the ".".
//
// Wine 10 lacks the control view's walker, so the raw view is walked and
// what is not a control element (IsControlElement) is left out, as the
// control view would.

#include <windows.h>
// After windows.h, which they need.
#include <ole2.h>
#include <uiautomation.h>

#include <cwchar>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text, int length = -1) {
    if (text == nullptr) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0 && !bytes.empty()) bytes.pop_back();  // the terminating zero
    return bytes;
}

std::wstring Wide(const std::string& bytes) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                        size);
    return text;
}

// Written straight to the handle: no C library conversion, and at once,
// since the checker waits for each answer.
void Say(const std::string& line) {
    const std::string bytes = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &written, nullptr);
}

bool ReadLine(std::string& line) {
    line.clear();
    char byte = 0;
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr) && got == 1) {
        if (byte == '\n') return true;
        if (byte != '\r') line += byte;
    }
    return !line.empty();
}

// The control types' names, as Microsoft's documentation gives them.
const char* TypeName(CONTROLTYPEID id) {
    static const struct {
        CONTROLTYPEID id;
        const char* name;
    } kTypes[] = {
        {UIA_ButtonControlTypeId, "Button"},       {UIA_CheckBoxControlTypeId, "CheckBox"},
        {UIA_ComboBoxControlTypeId, "ComboBox"},   {UIA_EditControlTypeId, "Edit"},
        {UIA_GroupControlTypeId, "Group"},         {UIA_ImageControlTypeId, "Image"},
        {UIA_ListControlTypeId, "List"},           {UIA_MenuBarControlTypeId, "MenuBar"},
        {UIA_PaneControlTypeId, "Pane"},           {UIA_TextControlTypeId, "Text"},
        {UIA_TitleBarControlTypeId, "TitleBar"},   {UIA_WindowControlTypeId, "Window"},
        {UIA_CustomControlTypeId, "Custom"},       {UIA_DocumentControlTypeId, "Document"},
        {UIA_ScrollBarControlTypeId, "ScrollBar"},
    };
    for (const auto& type : kTypes) {
        if (type.id == id) return type.name;
    }
    return "Other";
}

// Tabs and line ends in a name would break the answer's lines.
std::string Field(BSTR text) {
    std::string field = Utf8(text);
    for (char& c : field) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return field;
}

// Wine 10's get_CurrentIsControlElement, get_CurrentIsKeyboardFocusable and
// get_CurrentAutomationId are stubs; the property read by its number works.
// A property the provider does not give is "?".
std::string Flag(IUIAutomationElement* element, PROPERTYID property, const char* yes = "yes",
                 const char* no = "no") {
    VARIANT value;
    VariantInit(&value);
    std::string flag = "?";
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(property, FALSE, &value)) &&
        value.vt == VT_BOOL)
        flag = value.boolVal ? yes : no;
    VariantClear(&value);
    return flag;
}

std::string Text(IUIAutomationElement* element, PROPERTYID property) {
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(property, FALSE, &value)) &&
        value.vt == VT_BSTR)
        text = Field(value.bstrVal);
    VariantClear(&value);
    return text;
}

std::string Describe(IUIAutomationElement* element) {
    CONTROLTYPEID type = 0;
    BSTR name = nullptr;
    element->get_CurrentControlType(&type);
    element->get_CurrentName(&name);
    const std::string text = std::string(TypeName(type)) + "\t" + Field(name);
    SysFreeString(name);
    return text;
}

// Focus changes arrive on a thread of UI Automation's own.
class FocusHandler final : public IUIAutomationFocusChangedEventHandler {
  public:
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IUIAutomationFocusChangedEventHandler)) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override {
        const std::string line = sender != nullptr ? Describe(sender) : "none\t";
        const std::lock_guard<std::mutex> lock(mutex_);
        heard_.push_back(line);
        return S_OK;
    }

    std::vector<std::string> Take() {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> heard;
        heard.swap(heard_);
        return heard;
    }

  private:
    LONG references_ = 1;
    std::mutex mutex_;
    std::vector<std::string> heard_;
};

class Probe {
  public:
    // Wine 10 has no RawViewWalker either: a walker over everything is the
    // raw view.
    explicit Probe(IUIAutomation* automation) : automation_(automation) {
        IUIAutomationCondition* everything = nullptr;
        if (SUCCEEDED(automation_->CreateTrueCondition(&everything)) && everything != nullptr) {
            automation_->CreateTreeWalker(everything, &walker_);
            everything->Release();
        }
    }

    std::string Window(const std::string& title) {
        if (window_ != nullptr) window_->Release();
        window_ = nullptr;
        const HWND handle = FindWindowW(nullptr, Wide(title).c_str());
        if (handle == nullptr) return "none";
        if (FAILED(automation_->ElementFromHandle(handle, &window_)) || window_ == nullptr)
            return "error: ElementFromHandle failed";
        return "found";
    }

    void Tree() {
        if (window_ == nullptr || walker_ == nullptr) {
            Say(window_ == nullptr ? "error: no window" : "error: no tree walker");
            return;
        }
        Walk(window_, 0);
    }

    // IsControlElement decides what the control view shows; the raw view
    // below an element that is not one is still walked, as its children
    // may be.
    void Walk(IUIAutomationElement* element, int depth) {
        int below = depth;
        if (Flag(element, UIA_IsControlElementPropertyId) == "yes") {
            Say(std::string(static_cast<std::size_t>(2 * depth), ' ') + Describe(element) + "\t" +
                Text(element, UIA_AutomationIdPropertyId) + "\t" +
                Flag(element, UIA_IsKeyboardFocusablePropertyId, "focusable", "not-focusable") +
                "\t" + Flag(element, UIA_HasKeyboardFocusPropertyId, "focused", "-"));
            below = depth + 1;
        }
        IUIAutomationElement* child = nullptr;
        walker_->GetFirstChildElement(element, &child);
        while (child != nullptr) {
            Walk(child, below);
            IUIAutomationElement* next = nullptr;
            walker_->GetNextSiblingElement(child, &next);
            child->Release();
            child = next;
        }
    }

  private:
    IUIAutomation* automation_;
    IUIAutomationTreeWalker* walker_ = nullptr;
    IUIAutomationElement* window_ = nullptr;
};

INPUT Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A key with the modifiers it needs, down and up again, and a pause after
// it, as a typist's.
bool Press(WORD key, bool shift, bool control, bool alt) {
    std::vector<INPUT> inputs;
    const WORD modifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    const bool wanted[] = {shift, control, alt};
    for (int i = 0; i < 3; ++i) {
        if (wanted[i]) inputs.push_back(Key(modifiers[i], false));
    }
    inputs.push_back(Key(key, false));
    inputs.push_back(Key(key, true));
    for (int i = 2; i >= 0; --i) {
        if (wanted[i]) inputs.push_back(Key(modifiers[i], true));
    }
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(100);
    return sent == inputs.size();
}

std::string Keys(const std::string& names) {
    std::size_t start = 0;
    while (start < names.size()) {
        std::size_t end = names.find(' ', start);
        if (end == std::string::npos) end = names.size();
        std::string name = names.substr(start, end - start);
        start = end + 1;
        if (name.empty()) continue;
        bool shift = false, control = false, alt = false;
        for (;;) {
            if (name.rfind("shift+", 0) == 0) {
                shift = true;
                name.erase(0, 6);
            } else if (name.rfind("ctrl+", 0) == 0) {
                control = true;
                name.erase(0, 5);
            } else if (name.rfind("alt+", 0) == 0) {
                alt = true;
                name.erase(0, 4);
            } else {
                break;
            }
        }
        WORD key = 0;
        if (name == "Tab") {
            key = VK_TAB;
        } else if (name == "Return") {
            key = VK_RETURN;
        } else if (name == "space") {
            key = VK_SPACE;
        } else if (name == "Escape") {
            key = VK_ESCAPE;
        } else if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
            key = static_cast<WORD>(name[0] - 'a' + 'A');
        } else {
            return "error: unknown key " + name;
        }
        if (!Press(key, shift, control, alt)) return "error: SendInput refused " + name;
    }
    return {};
}

std::string Type(const std::string& text) {
    for (const wchar_t c : Wide(text)) {
        const SHORT key = VkKeyScanW(c);
        if (key == -1) return "error: no key gives " + Utf8(&c, 1);
        const int state = HIBYTE(key);
        if (!Press(LOBYTE(key), (state & 1) != 0, (state & 2) != 0, (state & 4) != 0))
            return "error: SendInput refused " + Utf8(&c, 1);
    }
    return {};
}

}  // namespace

int main() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        Say("error: CoInitializeEx failed");
        return 1;
    }
    IUIAutomation* automation = nullptr;
    const HRESULT made =
        CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                         __uuidof(IUIAutomation), reinterpret_cast<void**>(&automation));
    if (FAILED(made) || automation == nullptr) {
        Say("error: no CUIAutomation (CoCreateInstance gave " + std::to_string(made) + ")");
        return 1;
    }
    auto* focus = new FocusHandler;
    const HRESULT listening = automation->AddFocusChangedEventHandler(nullptr, focus);
    Probe probe(automation);
    Say(SUCCEEDED(listening) ? "ready" : "ready, no focus events");
    Say(".");

    std::string line;
    while (ReadLine(line)) {
        const std::size_t blank = line.find(' ');
        const std::string request = line.substr(0, blank);
        const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
        std::string error;
        if (request == "window") {
            Say(probe.Window(argument));
        } else if (request == "tree") {
            probe.Tree();
        } else if (request == "focus") {
            for (const std::string& heard : focus->Take()) Say(heard);
        } else if (request == "keys") {
            error = Keys(argument);
        } else if (request == "type") {
            error = Type(argument);
        } else if (request == "quit") {
            break;
        } else {
            error = "error: unknown request " + request;
        }
        if (!error.empty()) Say(error);
        Say(".");
    }
    automation->RemoveAllEventHandlers();
    focus->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}

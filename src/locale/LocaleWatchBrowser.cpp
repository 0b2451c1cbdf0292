/*
 * Ties the page's languagechange event to the number format settings: while a listener lives, a
 * JavaScript function registered on the window calls the exported C++ function, which reads the
 * settings again.
 */
#include <emscripten/emscripten.h>

#include "LocaleWatch.h"
#include "NumberFormatSettings.h"

// The browser tells the page when the user's languages change
// (languagechange); the number format settings follow navigator.language.
extern "C" EMSCRIPTEN_KEEPALIVE void WurzelixLanguageChanged() {
    ReadNumberFormatSettings();
}

class LocaleWatch::Listener {
  public:
    Listener() {
        // The function is kept on Module because removeEventListener in the destructor must be
        // given the same function object.
        EM_ASM({
            Module.wurzelixLanguageChanged = function() {
                _WurzelixLanguageChanged();
            };
            window.addEventListener('languagechange', Module.wurzelixLanguageChanged);
        });
    }
    ~Listener() {
        EM_ASM({ window.removeEventListener('languagechange', Module.wurzelixLanguageChanged); });
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
};

LocaleWatch::LocaleWatch(QObject* application)
    : QObject(application), listener_(std::make_unique<Listener>()) {}

LocaleWatch::~LocaleWatch() = default;

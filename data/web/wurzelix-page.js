// Starts Wurzelix in the page and shows what the page has to say around it:
// that it is loading, and that it has ended ("Programm beenden" cannot close
// the tab), with a way to start it again.
'use strict';

(() => {
    const screen = document.getElementById('screen');
    const loading = document.getElementById('loading');
    const ended = document.getElementById('ended');

    // The window's outer size at scale 1: the form (696 × 525) in the frame
    // Qt draws around it, and a margin. Qt scales everything it draws, so the
    // window fits the page (a phone held upright too) and stays sharp: Qt
    // renders at this factor times the screen's devicePixelRatio.
    const windowWidth = 696 + 2 * 4 + 16;
    const windowHeight = 525 + 4 + 32 + 16 + 20;
    function fitScale() {
        const width = document.documentElement.clientWidth;
        const height = document.documentElement.clientHeight;
        const scale = Math.min(width / windowWidth, height / windowHeight, 2);
        // Whole factors from 1 up, quarter steps below, the factors the
        // browser checks pass at: at 1.25 in Firefox ESR, the typing after a
        // click on a field's element for screen readers went to another
        // field (tests/web/check-page).
        if (scale >= 1) return Math.floor(scale);
        return Math.max(0.25, Math.floor(scale * 4) / 4);
    }

    // WebKitGTK gives Shift+Tab the key "Unidentified" (code "Tab"), which
    // Qt ignores, so the browser took the focus out of the window. The event
    // goes to Qt again as the Tab key it is; Qt makes Shift+Tab of it.
    for (const type of ['keydown', 'keyup']) {
        window.addEventListener(type, event => {
            if (!event.isTrusted || event.key !== 'Unidentified' || event.code !== 'Tab') return;
            event.preventDefault();
            event.stopImmediatePropagation();
            event.target.dispatchEvent(new KeyboardEvent(type, {
                key: 'Tab', code: 'Tab', location: event.location, repeat: event.repeat,
                shiftKey: event.shiftKey, ctrlKey: event.ctrlKey, altKey: event.altKey,
                metaKey: event.metaKey, bubbles: true, cancelable: true, composed: true,
            }));
        }, true);
    }

    function show(element) {
        for (const part of [loading, ended]) part.hidden = part !== element;
        screen.style.visibility = element === screen ? 'visible' : 'hidden';
    }

    // The page changes size when the browser window does and when a tablet
    // or phone is turned: the window is scaled anew, relative to the factor
    // Qt was started with, once per frame at most.
    function followSize(instance, startScale) {
        let pending = false;
        let current = startScale;
        const rescale = () => {
            pending = false;
            const scale = fitScale();
            if (scale === current) return;
            current = scale;
            instance._WurzelixRescale(scale / startScale);
        };
        const changed = () => {
            if (pending) return;
            pending = true;
            requestAnimationFrame(rescale);
        };
        window.addEventListener('resize', changed);
        window.addEventListener('orientationchange', changed);
        if (window.visualViewport) window.visualViewport.addEventListener('resize', changed);
    }

    // Qt's wasm platform adds to the page, unnamed or in English, a hidden
    // button that switches its screen reader support on and the field that
    // takes the typing: both get German names, when Qt adds them.
    function nameQtElements(root) {
        // The button is hidden from sight: its name is what is heard.
        for (const button of root.querySelectorAll('button.hidden-visually-read-by-screen-reader')) {
            if (!button.hasAttribute('aria-label')) button.setAttribute('aria-label', 'Bildschirmleser einschalten');
        }
        // Qt marks its field with a property, not an attribute.
        for (const input of root.querySelectorAll('input:not([aria-label])')) {
            if ('data-qinputcontext' in input) input.setAttribute('aria-label', 'Eingabe');
        }
        // Qt's windows live in a shadow tree, which is watched as well.
        for (const element of root.querySelectorAll('*')) {
            if (element.shadowRoot) watchQtElements(element.shadowRoot);
        }
    }
    const watched = new WeakSet();
    function watchQtElements(root) {
        if (watched.has(root)) return;
        watched.add(root);
        new MutationObserver(() => nameQtElements(root)).observe(root, { childList: true, subtree: true });
        nameQtElements(root);
    }
    watchQtElements(document.body);

    async function start() {
        show(loading);
        const startScale = fitScale();
        try {
            const instance = await qtLoad({
                qt: {
                    environment: { QT_SCALE_FACTOR: String(startScale) },
                    onLoaded: () => show(screen),
                    onExit: exit => {
                        if (exit.crashed) {
                            document.getElementById('ended-text').textContent =
                                'Wurzelix wurde wegen eines Fehlers beendet.';
                        }
                        show(ended);
                        document.getElementById('restart').focus();
                    },
                    entryFunction: window.wurzelix_entry,
                    containerElements: [screen],
                },
            });
            followSize(instance, startScale);
        } catch (error) {
            document.getElementById('loading-text').textContent =
                'Wurzelix konnte nicht geladen werden.';
            console.error(error);
        }
    }

    document.getElementById('restart').addEventListener('click', () => location.reload());

    // After the first visit the page works offline (service-worker.js).
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('service-worker.js').catch(error => console.warn(error));
    }

    start();
})();

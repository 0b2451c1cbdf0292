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
        return Math.max(0.3, Math.floor(scale * 100) / 100);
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

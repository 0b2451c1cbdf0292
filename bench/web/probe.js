// Put first into the page by the bench's server: it notes, in milliseconds
// since navigation, the first frame in which Qt's window had drawn, and for
// the key pressed after the bench sets __bench.armed, the time from its
// keydown to the frame in which the window had drawn after it. A frame counts
// as drawn once a canvas of Qt's window has been written to (Qt's raster
// windows put their pixels into a 2D canvas) and the browser's next frame
// begins, by when it is on the screen.
(() => {
  "use strict";
  const bench = (window.__bench = { firstDrawn: null, keys: [], armed: false });
  let pendingKey = null;
  let frameAsked = false;
  function wrote(canvas) {
    if (frameAsked || !(canvas instanceof HTMLCanvasElement)) return;
    if (!canvas.closest(".qt-window")) return;
    frameAsked = true;
    requestAnimationFrame(() => {
      frameAsked = false;
      const now = performance.now();
      if (bench.firstDrawn === null) bench.firstDrawn = now;
      if (pendingKey !== null) {
        bench.keys.push(now - pendingKey);
        pendingKey = null;
      }
    });
  }
  const context = CanvasRenderingContext2D.prototype;
  for (const name of ["putImageData", "drawImage"]) {
    const original = context[name];
    context[name] = function (...args) {
      wrote(this.canvas);
      return original.apply(this, args);
    };
  }
  addEventListener("keydown", (event) => {
    if (!bench.armed) return;
    bench.armed = false;
    pendingKey = event.timeStamp;
  }, true);
})();

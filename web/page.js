// The page around the game: its command line, the phone's gestures and the page's life.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const box = stage.getBoundingClientRect();
  const style = getComputedStyle(stage);
  const width = Math.max(1, Math.round(box.width - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)));
  const height = Math.max(1, Math.round(box.height - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom)));
  const args = ['--content', '/content', '--data-dir', '/data', '--size', width + 'x' + height,
                '--edition', params.get('edition') === 'KOR' ? 'KOR' : 'JPN'];
  if (params.get('log')) args.push('--log-level', params.get('log'));
  // The pictures at the density a canvas of w x h needs (1 is the 1080 x 1920 reference).
  const picturesFor = (w, h) => (Math.max(w / 1080, h / 1920) <= 0.5 ? 'pictures-0.5x' : 'pictures-1x');
  // For development and tests: the game scene straight away, its driver playing a label. That
  // scene needs the story and the sounds from its first frame: every package comes first.
  const label = params.get('play');
  const playing = label !== null && /^\w+$/.test(label);
  if (playing) {
    args.push('--scene', 'game', '--play', label);
    for (const name of ['audio', 'story', picturesFor(width, height)]) {
      document.write('<script src="mirel-' + name + '.js"><\/script>');
    }
  }
  // A test may have frames photographed into the module's memory file system.
  for (const shot of params.getAll('shot')) args.push('--screenshot', shot + ':/tmp/frame-' + shot + '.png');

  const page = window.mirelPage = { firstFrameMs: null, arrived: false, ended: null, synced: 0 };
  window.Module = {
    canvas: canvas,
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onFirstFrame: function () {
      page.firstFrameMs = performance.now();
      status.style.display = 'none';
      // What later scenes need comes after the first frame: the sounds, the story, and the
      // pictures at the density the canvas needs.
      const later = playing ? [] : ['audio', 'story', picturesFor(canvas.width, canvas.height)];
      for (const name of later) {
        const more = document.createElement('script');
        more.src = 'mirel-' + name + '.js';
        document.body.appendChild(more);
      }
      const markers = ['audio', 'story', 'pictures'].map((name) => '/content/arrived/' + name);
      const watch = setInterval(function () {
        if (markers.every((path) => Module.FS.analyzePath(path).exists)) {
          clearInterval(watch);
          page.arrived = true;
          Module._mirel_content_arrived(1);
        }
      }, 50);
    },
    onStoreSynced: () => { page.synced += 1; },
    // The file packager reports its downloads as "... (LOADED/TOTAL)".
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m && Module._mirel_content_arrived && page.firstFrameMs !== null) {
        Module._mirel_content_arrived(Math.min(0.99, Number(m[1]) / Number(m[2])));
      }
    },
    onGameEnded: function (code) {
      page.ended = code;
      status.textContent = code === 0 ? '' : 'The game stopped (' + code + ').';
      status.style.display = 'flex';
      canvas.style.visibility = 'hidden';
    },
  };

  // The browser's back gesture or button is the game's Back: one history entry is kept in hand.
  history.pushState({ mirel: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ mirel: true }, '');
    if (Module._mirel_back && page.ended === null) Module._mirel_back();
  });

  // Hidden (tab switched, screen locked, app switcher): the frames stop with the browser's, the
  // sound pauses and the store is written out and copied at once.
  function suspendSound(hidden) {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (hidden) audio.suspend();
    else audio.resume();
  }
  document.addEventListener('visibilitychange', function () {
    const hidden = document.visibilityState === 'hidden';
    suspendSound(hidden);
    if (hidden && Module._mirel_page_hidden && page.ended === null) Module._mirel_page_hidden();
  });
  window.addEventListener('pagehide', function () {
    if (Module._mirel_page_hidden && page.ended === null) Module._mirel_page_hidden();
  });

  // The first touch asks for the whole screen in portrait (where the browser allows it).
  canvas.addEventListener('touchend', function once() {
    canvas.removeEventListener('touchend', once);
    const root = document.documentElement;
    if (params.get('fullscreen') === '0' || matchMedia('(display-mode: fullscreen)').matches) return;
    if (root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
      }).catch(function () {});
    }
  });

  if ('serviceWorker' in navigator && params.get('sw') !== '0') {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }

})();

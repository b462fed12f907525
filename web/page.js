// The page's side of the game: the switches from the address, the saved game kept in the
// browser's storage, the log.
(function () {
  const params = new URLSearchParams(location.search);
  const args = [];
  if (params.has('autoplay')) args.push('--autoplay');
  for (const name of ['seed', 'stop-after-stage', 'test-setup', 'panel', 'scene']) {
    const value = params.get(name);
    if (value) args.push('--' + name, value);
  }
  // Drawn at the page's own pixels, 9:16, so the picture is sharp on any screen.
  const ratio = window.devicePixelRatio || 1;
  let h = Math.round(Math.min(window.innerHeight, window.innerWidth * 16 / 9) * ratio);
  if (!params.has('size')) {
    h = Math.max(640, Math.min(1920, h));
    args.push('--size', Math.round(h * 9 / 16) + 'x' + h);
  } else {
    args.push('--size', params.get('size'));
  }
  Module.arguments = args;
  Module.orchardineFast = params.has('fast');

  const logElement = document.getElementById('log');
  const logging = params.has('log');
  if (logging) logElement.classList.add('shown');
  const line = (text) => {
    console.log(text);
    if (logging) logElement.textContent += text + '\n';
  };
  Module.print = line;
  Module.printErr = line;
  Module.canvas = document.getElementById('canvas');
  Module.setStatus = (text) => {
    const status = document.getElementById('status');
    if (status) status.textContent = text;
  };
  Module.onRuntimeInitialized = () => Module.setStatus('');

  function softwareWebGl() {
    const gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return true;
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
    const lose = gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return /swiftshader|llvmpipe|softpipe|software/i.test(name);
  }

  // The data folder is kept in IndexedDB: read back before the game starts, written after each save.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    ENV.ORCHARDINE_ASSETS = '/assets';
    ENV.XDG_DATA_HOME = '/data';
    ENV.LIBTHAI_DICTDIR = '/usr/share/libthai';
    // Where WebGL itself draws on the CPU (or is missing), SDL's own CPU renderer is quicker: it
    // hands the canvas finished frames. The desktop makes the same choice for a software GL.
    if (params.has('software') || softwareWebGl()) ENV.SDL_RENDER_DRIVER = 'software';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('saved-game');
    FS.syncfs(true, (err) => {
      if (err) line('orchardine: the saved game in this browser cannot be read (' + err + '); starting anew');
      removeRunDependency('saved-game');
    });
  });
  let syncing = false;
  let again = false;
  const sync = () => {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      Module.orchardineSyncs = (Module.orchardineSyncs || 0) + 1;
      if (err) line('orchardine: the game could not be saved in this browser (' + err + ')');
      if (again) {
        again = false;
        sync();
      }
    });
  };
  let queued = false;
  Module.orchardineStoreWritten = () => {
    if (queued) return;
    queued = true;
    setTimeout(() => {
      queued = false;
      sync();
    }, 0);
  };
  Module.orchardineSync = sync;
  // Nothing written is still waiting to reach the browser's storage.
  Module.orchardineSyncIdle = () => !syncing && !queued && !again;
  const hidden = (isHidden) => {
    if (Module._orchardine_page_hidden) Module._orchardine_page_hidden(isHidden ? 1 : 0);
    if (isHidden && typeof FS !== 'undefined') sync();
  };
  document.addEventListener('visibilitychange', () => hidden(document.hidden));
  window.addEventListener('pagehide', () => hidden(true));

  // Keys go to the game once the page was touched (SDL resumes the sound on that first touch too).
  const focus = () => Module.canvas.focus();
  for (const type of ['pointerdown', 'touchend']) window.addEventListener(type, focus, true);
})();

// Runs inside the game's module before main(): the data folder (the preference store) lives on
// IndexedDB and is read back from it before the game starts.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('mirel-store');
  FS.syncfs(true, function (error) {
    if (error) console.error('mirel: the stored preferences could not be read: ' + error);
    removeRunDependency('mirel-store');
  });
});

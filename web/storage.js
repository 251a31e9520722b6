// The game's data folder (its preferences and its save) is SDL's preference folder, which in
// the page's file system lies under /libsdl. That folder is kept in the browser's IndexedDB:
// read in before the game starts, and written back after every file the game saves.
(function () {
  var root = '/libsdl';
  var writing = false;
  var again = false;

  function writeBack() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error)
        console.error('[page] the data folder could not be written to the browser storage: ' + error);
      else
        console.log('[page] data folder written to the browser storage');
      if (again) {
        again = false;
        writeBack();
      }
    });
  }
  // Called by the engine after each crash-safe file write.
  Module['persistDataFolder'] = writeBack;

  var preRun = Module['preRun'] || [];
  if (typeof preRun === 'function')
    preRun = [preRun];
  preRun.push(function () {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    addRunDependency('data-folder');
    FS.syncfs(true, function (error) {
      if (error)
        console.error('[page] the browser storage could not be read, nothing will be kept: ' + error);
      else
        console.log('[page] data folder read from the browser storage');
      removeRunDependency('data-folder');
    });
  });
  Module['preRun'] = preRun;
})();

// A bar for COggLoader to fill when it is opened by itself. The track is the bar's own child, drawn behind it,
// so that the whole gauge blinks and fades away when the file is in, and only the word "done" stays.
local ui = import 'lib/ui.libsonnet';

local barSize = [480, 12];

{
  'ogg_loader.csb': ui.root([
    ui.backdrop(),
    ui.glass('window', ui.centre, [560, 144]),
    ui.heading('status', '', [568, 344], 24),
    ui.bar('bar', [568, 296], barSize) {
      children: [ui.track('bar_track', [barSize[0] / 2, barSize[1] / 2], barSize) { z: -1 }],
    },
  ]),
}

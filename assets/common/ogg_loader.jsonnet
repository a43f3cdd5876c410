// A bar for COggLoader to fill when it is opened by itself.
local ui = import 'lib/ui.libsonnet';

{
  'ogg_loader.csb': ui.root(
    [ui.backdrop(), ui.glass('window', ui.centre, [560, 144]), ui.heading('status', 'DOWNLOADING', [568, 344], 24)]
    + ui.gauge('bar', [568, 296], [480, 12])
  ),
}

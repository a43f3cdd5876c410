// A message with one button, for the login scene and the dashboard.
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local ok = ui.button('button_ok', [0, -88], effect='button_ok_animation');
local label(name) = ui.heading(name, '', [0, 0], 20, palette.night);

{
  'popup_system.csb': ui.popup([560, 280], header='system_header_text', children=[
    ui.paragraph('system_text', '', [0, 6], [496, 104]),
    ok { children: [ok.children[0] { children+: [label('purchase_text'), label('purchase_text_0') + ui.hidden] }] },
  ]),
}

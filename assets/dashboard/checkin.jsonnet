// The daily check-in. The code divides the bar into its steps.
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local barSize = [800, 16], barLeft = -barSize[0] / 2, buttonAt = [0, -152];
local fromCorner = { anchor: [0, 0], pos: [barLeft, -84] };
local number(name, words, x, colour) = ui.heading(name, words, [x, -84 + barSize[1] + 10], 14, colour);
local okText(name) = ui.heading(name, '', [0, 0], 20, palette.night);

{
  'checkin_csb/checkin_main.csb': ui.popup([896, 424], header='checkin_header', children=[
    ui.node('upper_panel', [0, 56], [
      ui.well('well', [0, 0], [800, 128]),
      ui.icon('calendar', 'calendar', [-336, 0], 64, palette.cyan),
      ui.text('Text_3days_left_to_complete', '', [-280, -26], 20, palette.pale) + ui.left { maxWidth: 360 },
    ]),
    ui.heading('Text_check_in_day', '', [-280, 74], 34) + ui.left { maxWidth: 360 },
    ui.node('checkin_set', children=[
      ui.glow('aura', [160, 56], [150, 128], palette.blue),
      ui.currency('coin', 'form', [160, 56], 64),
      ui.heading('amount_numb', '', [208, 56], 32, palette.gold) + ui.left { maxWidth: 176 },
      ui.track('progress_bar_frame', [0, 0], barSize) + fromCorner,
      ui.bar('progress_bar', [0, 0], barSize, 'gold', 90) + fromCorner,
      number('Text_1st', '0', barLeft, palette.white),
      number('Text_8th', '', -barLeft, palette.gold),
    ]),
    ui.button('ok_button', buttonAt, [192, 52], effect='ok_button_anim'),
    ui.node('ok_button_anim', buttonAt, [okText('ok_text_1'), okText('ok_text_1_0') + ui.hidden]),
  ]),
  'checkin_csb/checkin_ok_button.csb': ui.effectLayout(),
  'checkin_resource/progress_bar_day_cut_line.png':
    svg.picture(2, barSize[1], svg.rect(0, 0, 2, barSize[1], svg.fill(palette.dusk))),
}

// The popups of music selection.
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

// The caption lies in the effect node, over a faint twin.
local button(name, effect, label, pos, kind) =
  local size = [192, 52], ink = if kind == 'plain' then palette.white else palette.night;
  local caption(name, y) = ui.heading(name, '', [0, y], 20, ink) { maxWidth: 168 };
  ui.button(name, pos, size, kind=kind) {
    children: [
      ui.effect(effect, [96, 26], size) { children+: [caption(label + '_0', -1) { opacity: 40 }, caption(label, 0)] },
    ],
  };

local yesAndNo(y) = [
  button('Button_cancel', 'no_animation', 'no_text', [-108, y], 'plain'),
  button('Button_ok', 'yes_animation', 'yes_text', [108, y], 'primary'),
];

local songBlock(y) = [
  ui.well('song_ground', [0, y], [544, 136]),
  ui.heading('Genre', '', [-248, y + 46], 14, palette.pink) + ui.left { spacing: 1.5, maxWidth: 360 },
  ui.heading('SongTitle', '', [-248, y + 17], 30) + ui.left { maxWidth: 370 },
  ui.text('Artist', '', [-248, y - 15], 18, palette.pale) + ui.left { maxWidth: 370 },
  ui.text('chart_name', '', [-248, y - 45], 16, palette.slate) + ui.left { maxWidth: 370 },
  ui.node('chart_level', [198, y], [
    ui.sprite('LevelBG', 'chart-badge-large-01easy.png', [0, 36]),
    ui.heading('Level', '', [0, -6], 40),
  ]),
  ui.caption('bpm_label', 'BPM', [196, y - 45]) + ui.right,
  ui.heading('BPM', '', [202, y - 45], 16, palette.cyan) + ui.left,
];

local priceRow(stem, mark, y, size=20, colour=palette.white) = [
  ui.text(stem + '_label', '', [-248, y], 18, palette.pale) + ui.left,
  mark { pos: [124, y] },
  ui.heading(stem + '_numb', '0', [250, y], size, colour) + ui.right,
];
local zd(name) = ui.currency(name, 'zd', [0, 0], 22);

{
  'quit_popup.csb': ui.popup([560, 280], header='quit_header_text', children=[
    ui.paragraph('quit_main_text_01', '', [0, 12], [480, 88], 22),
  ] + yesAndNo(-84)),

  'data_popup.csb': ui.popup([600, 320], header='warning_header_text', children=[
    ui.paragraph('warning_main_text_01', '', [0, 46], [520, 56], 22),
    ui.paragraph('warning_main_text_02', '', [0, -16], [520, 56], 18, palette.pale),
  ] + yesAndNo(-104)),

  'Chart_popup.csb': ui.popup([608, 472], header='chart_header_text', children=[
    ui.rule('total_rule', [0, -78], 560),
    button('Button_cancel', 'cancel_fx', 'cancel_text', [-108, -180], 'plain'),
    button('Button_purchase', 'purchase_fx', 'purchase_text', [108, -180], 'gold'),
  ] + songBlock(82)
    + priceRow('originalprice', zd('price_mark'), -16)
    + priceRow('ticket', ui.icon('ticket_mark', 'ticket', [0, 0], 22, palette.pink), -50)
    + priceRow('discount', zd('zd_headericon_40_0_0'), -50)
    + priceRow('totalprice', zd('total_mark'), -110, 28, palette.gold)),

  'Chart_confirm.csb': ui.popup([608, 344], header='chartconfirm_headtext', children=songBlock(18) + [
    button('Button_yes', 'yes_animation', 'yes_text', [0, -114], 'primary'),
  ]),

  'chart_purchase_fx.csb': ui.effectLayout(),
  'chart_cancel_fx.csb': ui.effectLayout(),
}

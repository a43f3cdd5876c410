// The generator's board and its purchase popup.
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';
local parts = import 'parts.libsonnet';

local buttonY = 62, headerY = 524;

// The prototype looks for these on the root and the generator on the stage; `place` and `zoom` suit them to either.
local controls(place, zoom, launchText) =
  local button(name, effect, label, x, kind) =
    ui.captionedButton(name, effect, label, place([parts.centre[0] + x, buttonY]), kind, [272, 64], 24)
    + ui.hidden { scale: zoom };
  [
    ui.heading('spindex_title', '', place([32, headerY]), 34, palette.cyan) + ui.left { scale: zoom, maxWidth: 340 },
    ui.paragraph('spindex_detail', '', place([690, headerY]), [580, 72], 20, palette.pale)
    { align: 'right', scale: zoom },
    button('button_gacha_launch', 'launch_animation', launchText, 0, 'primary'),
    button('button_retry', 'retry_animation', 'retry_text', -152, 'plain'),
    button('button_pickup', 'pickup_animation', 'pickup_text', 152, 'primary'),
    button('button_pickup_final', 'pickupfinal_animation', 'pickup_text', 0, 'primary'),
  ];

local stage = parts.stage('screen_clip', [ui.sprite('band', 'generator/band.png', parts.centre)]
  + [ui.node('lines', parts.centre)]
  + [ui.node('avatar_bin_node_' + place, parts.slot(place - 2.5)) for place in std.range(1, 4)]
  + [ui.node('avatar_node_' + line, parts.slot(line - 3)) + ui.hidden for line in std.range(0, 6)]
  + [ui.node(container, parts.centre) + ui.hidden for container in ['gacha_overlay', 'spindex_trans']]
  + controls(function(pos) pos, 1, 'purchase_text')
  + [
    ui.button('button_gacha_generate', [parts.centre[0], buttonY], [320, 64], '', 'gold', 'generate_fx', 'label', 26)
    + ui.hidden,
  ]);

local belowReel = parts.onScreen([parts.centre[0], buttonY]);
local prototypeParts = controls(parts.onScreen, parts.zoom, 'launch_text') + [
  ui.heading('start_message', '', belowReel, 24) + ui.hidden { anim: { opacity: motion.pulse(0, 120, 255, 110) } },
  ui.sprite('progress', 'ui/dial.png', belowReel) + ui.hidden {
    scale: 0.14,
    color: palette.cyan,
    anim: { rotation: motion.spin(0, 120) },
  },
];

{
  'generator_bg_main.csb': ui.root([
    ui.glass('window', parts.boardCentre, [888, 512]),
    stage,
    ui.node('main_event_node', parts.onScreen(parts.centre)),
  ] + prototypeParts),

  'purchase_popup.csb': ui.popup([560, 360], header='gacha_header_text', children=[
    ui.paragraph('gacha_main_text', '', [0, 72], [496, 56], 21),
    ui.well('price_well', [0, 6], [224, 60]),
    ui.node('price_unit', [-76, 6], [ui.currency(name + '_headericon', name, [0, 0], 34) for name in ['zd', 'form']]),
    ui.heading('price_numb', '', [92, 6], 32) + ui.right { maxWidth: 140 },
    ui.paragraph('gacha_refundwarning_text', '', [0, -56], [496, 40], 16, palette.pink),
    ui.captionedButton('button_cancel', 'cancel_animation', 'cancel_text', [-108, -124], 'plain'),
    ui.captionedButton('button_purchase', 'purchase_animation', 'purchase_text', [108, -124], 'gold'),
  ]),
} + {
  [stem + '.csb']: ui.effectLayout()
  for stem in ['launch_button_fx', 'spindex_popup/generate_button_fx', 'pickup_button', 'retry_button']
}

// The options board: the four amounts on the left, the five switches on the right.
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local width = 436, top = 544, height = 512;
local left = 240, right = 628, middle = (left + right) / 2;

local label(name, icon, y) = [
  ui.icon(name + '_icon', icon, [left + 12, y], 24, palette.cyan),
  ui.heading(name + '_label', '', [left + 36, y], 21) + ui.left { maxWidth: 184 },
];
local detail(name, x, y, span) =
  ui.paragraph(name, '', [x + span / 2, y], [span, 40], 15, palette.pale) { align: 'left', valign: 'top' };
local amount(name, y) = ui.heading(name, '', [right, y], 24, palette.cyan) + ui.right;

local speed = label('speed', 'bolt', 504) + [
  detail('speed_detail', left, 462, 188),
  ui.iconButton('speed_down', 'minus', [right - 160, 484], 48),
  ui.well('speed_well', [right - 92, 484], [80, 48]),
  ui.heading('speed', '', [right - 92, 484], 26, palette.cyan),
  ui.iconButton('speed_up', 'plus', [right - 24, 484], 48),
];

local sync = label('sync', 'clock', 392) + [
  amount('sync_numb', 392),
  detail('sync_detail', left, 350, right - left),
  ui.panel('sync_zero', [middle - 1, 298], [2, 28]) { fill: palette.slate + 'FF' },
  ui.slider('sync_slider', [middle, 312], right - left - 16),
];

local volume = label('sfxvol', 'sound', 240) + [
  amount('sfx_percent', 240),
  ui.slider('sfx_slider', [middle, 196], right - left - 16),
];

local voiceLevel(index, level) =
  local x = left + 16 + 132 * index;
  [
    ui.checkBox('checkbox_' + level, [x, 76]),
    ui.text(level + '_label', '', [x + 28, 76], 18, palette.paper) + ui.left { maxWidth: 80 },
  ];
local voice =
  label('voice', 'profile', 124) + std.flattenArrays(std.mapWithIndex(voiceLevel, ['low', 'middle', 'high']));

local switchLeft = 692, switchPitch = height / 5;
local switch(index, names) =
  local y = top - switchPitch * (index + 0.5);
  [
    ui.heading(names[0] + '_label', '', [switchLeft, y + 16], 21) + ui.left { maxWidth: 300 },
    detail(names[0] + '_detail', switchLeft, y - 24, 304),
    ui.toggle('checkbox_' + names[1], [1048, y]),
  ] + if index == 0 then [] else [ui.rule(names[0] + '_rule', [886, y + switchPitch / 2], width - 24)];
local switches = std.flattenArrays(std.mapWithIndex(switch, [
  ['fadeanim', 'fade'],
  ['feedback', 'feedback'],
  ['areadisp', 'toucharea'],
  ['locked', 'lockedsongs'],
  ['perf', 'perf'],
]));

// The board hides these rows.
local linkedAccount(service, title, x) = [
  ui.heading(service + '_label', title, [x, 16], 16) + ui.left,
  ui.node(service + '_detail', [x + 96, 16], [
    ui.icon('connected_' + service, 'link', [0, 0], 20, palette.cyan),
    ui.icon('disconnected_' + service, 'close', [0, 0], 20),
  ]),
  ui.toggle('checkbox_' + service, [x + 152, 16]) { scale: 0.7 },
];

{
  'options.csb': ui.root(
    [ui.glass('window_' + x, [x, 288], [width, height], 'solid') for x in [middle, 886]]
    + [ui.rule('rule_' + y, [middle, y], width - 24) for y in [428, 276, 160]]
    + speed + sync + volume + voice + switches
    + linkedAccount('twitter', 'Twitter', switchLeft) + linkedAccount('facebook', 'Facebook', switchLeft + 208)
  ),
}

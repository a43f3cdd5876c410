// What stands around the boards: the sky, the header and the tab bar. Frames 0 to 200 loop.
local badges = import 'lib/badges.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local svg = import 'lib/svg.libsonnet';
local ui = import 'lib/ui.libsonnet';

local headerY = 588, railX = 112, tabSize = [160, 77], tabPitch = 87, firstTabY = 505.5;
local tabs = [
  { word: 'profile', icon: 'profile' },
  { word: 'generator', icon: 'orbit' },
  { word: 'customize', icon: 'lock' },
  { word: 'options', icon: 'options' },
  { word: 'shop', icon: 'shop' },
  { word: 'avatar', icon: 'cards' },
];

local tab(index) =
  local word = tabs[index].word, centre = tabSize[0] / 2;
  ui.checkBox('Button_' + word, [railX, firstTabY - tabPitch * index]) {
    size: tabSize,
    image: 'dashboard/tab_off.png',
    checked: 'dashboard/tab_on.png',
    slice: 16,
    opacity: if word == 'customize' then 120 else 255,
    children: [
      ui.effect(word + '_fx', [centre, tabSize[1] / 2], tabSize),
      ui.icon('icon', tabs[index].icon, [centre, 49], 30, palette.paper),
      ui.heading('label', '', [centre, 19], 16) { maxWidth: 132, spacing: 1 },
    ],
  };

local back = ui.button('Button_back', [railX, headerY], [160, 56], kind='plain', effect='back_fx') { children+: [
  ui.icon('icon', 'back', [28, 28], 22, palette.cyan),
  ui.heading('label', '', [90, 28], 19) { maxWidth: 96, spacing: 1 },
] };

local balance(name, left, width, mark, colour) = [
  ui.well(name + '_well', [left + width / 2, headerY], [width, 40]),
  mark { pos: [left + 22, headerY] },
  ui.heading(name, '', [left + width - 14, headerY], 22, colour) + ui.right { maxWidth: width - 58 },
];

local header = [
  ui.glass('MenuButton', [660, headerY], [888, 56]) { type: 'image' },
  badges.tiers('rank_node', [256, headerY], 52),
  ui.heading('NickName', '', [292, headerY], 24) + ui.left { maxWidth: 216 },
] + balance('RPText', 528, 136, ui.heading('rp_mark', 'RP', [0, 0], 17, palette.pink), palette.white)
  + balance('TicketText', 672, 88, ui.icon('ticket_mark', 'ticket', [0, 0]), palette.pale)
  + balance('FormText', 768, 160, ui.currency('form_mark', 'form', [0, 0], 26), palette.currency.form)
  + balance('ZdText', 936, 144, ui.currency('zd_mark', 'zd', [0, 0], 26), palette.currency.zd);

local twinkle(index, pos) = ui.sprite('twinkle_' + index, 'ui/sparkle.png', pos) + ui.additive {
  scale: 0.35,
  anim: { opacity: motion.pulse(0, 200, 220 * (index % 2), 220 * (1 - index % 2)) },
};

local tabPicture(content) = svg.picture(tabSize[0], tabSize[1], content);
local tabShape(style) = svg.cutRect(0.75, 0.75, tabSize[0] - 1.5, tabSize[1] - 1.5, 14, style);

// Every change of tab plays the cancel effect on all tabs, so theirs stays dark from frame 61 to 70.
local tabEffect =
  local standard = ui.effectLayout(tabSize);
  local glow = standard.children[0] {
    anim: { opacity: motion.pulse(1, 40, 255, 150) + motion.fadeOut(41, 60) + motion.tween(61, 70, 0, 0) },
  };
  standard { children: [glow] + standard.children[1:] };

{
  'dashboard.csb': ui.root([
    // It shows while the keyboard has pushed the screen up.
    ui.panel('ground', [0, -120], [ui.width, 120]) { fill: palette.night + 'FF' },
    ui.backdrop(),
  ] + std.mapWithIndex(twinkle, [[204, 628], [1120, 420], [16, 200], [760, 552]]) + header + [
    ui.node('menu_buttons', children=[tab(index) for index in std.range(0, std.length(tabs) - 1)] + [back]),
    ui.node('show_node'),
  ]),
  'customize.csb': ui.root([
    ui.glass('window', [660, 288], [888, 512]),
    ui.ring('ring', [660, 352], 152, palette.steel),
    ui.icon('icon', 'lock', [660, 352], 64),
    ui.heading('title', '', [660, 224], 32),
    ui.text('notice', '', [660, 180], 20, palette.pale),
  ]),
  'menu/button_back_fx.csb': ui.effectLayout(),
  'dashboard/tab_off.png': tabPicture(tabShape(svg.fill(palette.navy, 0.8) + svg.stroke(palette.steel, 1))),
  'dashboard/tab_on.png': tabPicture([
    svg.linear('lit', [[0, '#1CB9E8', 0.7], [1, palette.blue, 0.22]], to=[1, 0]),
    tabShape(svg.fill(svg.url('lit')) + svg.stroke(palette.cyan, 1.5)),
    svg.rect(0, 0, 5, tabSize[1], svg.fill(palette.cyan)),
  ]),
} + { ['menu/button_' + entry.word + '_fx.csb']: tabEffect for entry in tabs }

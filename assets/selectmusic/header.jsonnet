// The header and the lower panel, with the buttons' five states.
local badges = import 'lib/badges.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local y = 38, height = 52;
local folder = 'selectmusic_panelbutton/';

// Idle 0 to 540, pressed 541 to 619, activated 620 to 645, cancelled 646 to 660, disabled 660 to 661.
local buttonLook(width, kind, icon, labelled) =
  local ink = if kind == 'primary' then palette.night else palette.white;
  local inked = { color: ink, anim: { color: [[659, ink, 'step'], [660, palette.white]] } };
  local plate = 'ui/button_' + kind + '.png', disabled = 'ui/button_disabled.png';
  local idleGlow = if kind == 'primary' then motion.pulse(0, 540, 40, 200, 6) else [[0, 0, 'step']];
  local iconX = if labelled then 32 - width / 2 else 0;
  ui.root([
    ui.sliced('glow', 'ui/button_glow.png', [0, 0], [width + 32, height + 32], 32) + ui.additive {
      color: palette.cyan,
      opacity: 0,
      anim: { opacity: idleGlow + motion.pulse(541, 619, 255, 170) + motion.fadeOut(620, 645) },
    },
    ui.node('face', children=[
      ui.sliced('plate', plate, [0, 0], [width, height], 16) {
        anim: { image: [[0, plate], [541, 'ui/button_' + kind + '_pressed.png'], [620, plate], [660, disabled]] },
      },
      ui.icon('icon', icon, [iconX, 0], 24) + inked,
    ] + if labelled then [ui.heading('label', '', [14, 0], 22) + inked { maxWidth: width - 76 }] else []) {
      anim: {
        scale: [[540, 1], [541, 0.97], [619, 0.97]] + motion.popIn(620, 636, 1.06),
        opacity: [[659, 255, 'step'], [660, 110], [661, 110]],
      },
    },
  ]);

local buttons = [
  { name: 'dashboard', file: '01_dashboard_button', x: 124, width: 200, kind: 'plain', icon: 'home' },
  { name: 'launch', file: '02_launch_button', x: 986, width: 220, kind: 'primary', icon: 'play' },
  { name: 'event', file: '03_event_button', x: 269, width: 72, kind: 'plain', icon: 'gift' },
  { name: 'link', file: '04_linkgroup_button', x: 349, width: 72, kind: 'plain', icon: 'link' },
  { name: 'rank', file: '05_rank_button', x: 429, width: 72, kind: 'plain', icon: 'trophy' },
];
local acts(button) = button.width > 72;

local place(button) = ui.touchArea(button.name + '_button', [button.x, y], [button.width, height], [
  ui.embed(button.name + '_button_anim', folder + button.file + '.csb', [button.width / 2, height / 2]),
]) { enabled: acts(button) };

local passPanel = ui.root([
  ui.well('ground', [108, 0], [216, height]),
  ui.icon('icon', 'ticket', [26, 0], 24, palette.gold) { anim: { opacity: motion.pulse(0, 540, 255, 150, 3) } },
  ui.caption('pass_label', '', [50, 9]) + ui.left { maxWidth: 60 },
  ui.text('time_enable', '', [204, 9], 16, palette.gold) + ui.right { maxWidth: 92 },
  ui.text('time_disable', '', [204, 9], 16, palette.slate) + ui.right { maxWidth: 92 },
  ui.node('charge_button', [127, -11], ui.gauge('unlock_time_bar', [0, 0], [154, 6], 'gold')),
]);

local trialPlays = ui.node('DownNode', [712, y], [
  ui.well('ground', [78, 0], [156, height]),
  ui.caption('freeplay_label', '', [14, 0]) + ui.left { maxWidth: 100 },
  ui.heading('freeplay_numb', '', [142, 0], 26, palette.pink) + ui.right { maxWidth: 30 },
]);

local balance(name, mark, x, width) = [
  ui.well(name + '_well', [x + width / 2, 0], [width, 36]),
  mark { pos: [x + 20, 0] },
  ui.heading(name, '0', [x + width - 12, 0], 20) + ui.right { maxWidth: width - 52 },
];

local figures = ui.node('header_node', [0, 608], [
  badges.tiers('Rank_node', [512, 0], 52),
  ui.heading('NickName', '', [546, 10], 20) + ui.left { maxWidth: 190 },
  ui.caption('rp_label', 'RP', [546, -12]) + ui.left,
  ui.heading('LevelText', '0', [572, -12], 16, palette.cyan) + ui.left,
] + balance('TicketText', ui.icon('ticket_mark', 'ticket', [0, 0], 22, palette.pink), 752, 72)
  + balance('FormText', ui.currency('form_mark', 'form', [0, 0], 24), 832, 128)
  + balance('ZdText', ui.currency('zd_mark', 'zd', [0, 0], 24), 968, 128));

{ [folder + b.file + '.csb']: buttonLook(b.width, b.kind, b.icon, acts(b)) for b in buttons } + {
  [folder + '06_chart_service.csb']: passPanel,
  // The entrance is frames 0 to 30, the idle loop 30 to 150.
  'header_bar.csb': ui.root([
    ui.glow('tier_glow', [512, 608], [96, 72]) {
      opacity: 0,
      anim: { opacity: [[0, 0]] + motion.pulse(30, 150, 40, 110) },
    },
    figures { opacity: 0, anim: motion.slideIn(0, 30, figures.pos, [0, 48]) },
    ui.node('lower_panel', children=std.map(place, buttons) + [
      ui.embed('chart_unlock', folder + '06_chart_service.csb', [488, y]),
      trialPlays,
    ]) { opacity: 0, anim: motion.slideIn(0, 30, [0, 0], [0, -24]) },
  ]),
}

// The layers of the screen, the notices and the ticker.
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local unseenButton(name) = ui.touchArea(name, [0, 0], [0, 0]);

local membership(kind, x) = ui.node('selectmusic_membership_' + kind + '_node', [x, 608], [
  ui.touchArea('button', [0, 0], [112, 36], [
    ui.embed('text_balloon_node', 'text_balloon/text_balloon_node.csb', [56, -28]),
  ]),
  ui.text('Text_' + kind + '_%var_days', '', [0, 0], 16, palette.gold),
]);

local uiLayer(tr) = ui.root([
  ui.scroll('ScrollView', [0, 0], [1136, 570]) { direction: 'horizontal' },
  ui.icon('mark', 'orbit', [42, 608], 32, palette.cyan) { anim: { opacity: motion.pulse(0, 200, 255, 150) } },
  ui.heading('screen_title', tr('MUSIC SELECT', '곡 선택', '楽曲選択'), [70, 608], 26) + ui.left,
  membership('song', 300),
  membership('chart', 420),
  unseenButton('LaunchButton'),
  ui.node('DownNode', children=[unseenButton('LaunchButton')]),
  ui.node('DownNode_star', children=[ui.checkBox('starButton', [0, 0])]),
]);

local twitterButton = ui.root([
  ui.icon('icon', 'share', [-48, 0], 20, palette.cyan) { anim: { opacity: motion.pulse(0, 120, 255, 130) } },
  ui.heading('label', 'Twitter', [14, 0], 18),
]);

ui.localized('SelectMusicUILayer', uiLayer) + {
  'SelectMusicBackLayer.csb': ui.root([
    ui.backdrop(),
    ui.panel('top_bar', [0, 578], [1136, 62]) { fill: palette.night + 'B0' },
    ui.rule('top_rule', [568, 578], 1400),
    ui.squares,
    ui.sprite('shade', 'selectmusic/shade.png', [568, 168]) { size: [1136, 184], z: 2 },
    ui.panel('bottom_bar', [0, 0], [1136, 76]) { fill: palette.night + 'EC', z: 2 },
    ui.rule('bottom_rule', [568, 76], 1400) { z: 2 },
  ]),

  // It hides the song panel, and keeps touches from it, until a song is chosen.
  'EventNoticeNode.csb': ui.root([
    ui.panel('cover', [8, 5], [608, 482]) { touch: true },
    ui.plate('ground', [312, 254], [604, 464], palette.navy),
    ui.glass('window', [312, 246], [608, 482], 'solid'),
    ui.sprite('emblem', 'selectmusic/orbits.png', [312, 287]) { scale: 0.8, color: palette.cyan },
    ui.heading('name', 'ORBITUNE', [312, 287], 40) { spacing: 4 },
    ui.panel('event_panel', [8, 87], [608, 400]),
    ui.icon('pointer', 'back', [40, 46], 20, palette.cyan),
    ui.text('welcome_text', '', [60, 46], 20, palette.paper) + ui.left { maxWidth: 360 },
    ui.button('button_twitter', [514, 46], [156, 44], kind='plain'),
    ui.node('orbitune_twitter_button', [514, 46], [ui.embed('staff_button_animation', 'orbitune_twitter_button.csb')]),
  ]),
  'orbitune_twitter_button.csb': twitterButton,

  // Its origin is the middle of the banner's right end.
  'achieve_notice.csb': ui.root([
    ui.clip('notice_panel', [-648, -14], [648, 30], [
      ui.panel('edge', [0, 0], [4, 30]) { fill: palette.pink + 'FF', z: 1 },
      ui.text('Text_1', '', [0, 15], 18) + ui.left,
    ]) { fill: '#3A1F66FF' },
  ]),

  'text_balloon/text_balloon_node.csb': ui.root([
    ui.node('balloon_c', children=[
      ui.well('ground', [0, 0], [300, 40]),
      ui.text('Text', '', [0, 0], 16) { maxWidth: 280 },
    ]) {
      opacity: 0,
      anim: { opacity: motion.fadeIn(0, 10) + motion.fadeOut(30, 40), scale: motion.popIn(0, 16) },
    },
  ]),
}

// The inventory: the grid with its two pages on the left, the detail panel on the right.
local card = import 'card.libsonnet';
local generator = import 'generator/parts.libsonnet';
local badges = import 'lib/badges.libsonnet';
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local headerY = 516, buttonY = 68;
local panelX = 980, left = 876, right = 1084;

local page(name, title, hint, buttons) = ui.node(name, children=[
  ui.heading('title', title, [240, headerY], 22, palette.cyan) + ui.left,
  ui.paragraph(hint, '', [360, buttonY], [240, 60], 15, palette.pale) { align: 'left' },
] + buttons);
local button(name, x, title, kind) = ui.button(name, [x, buttonY], [160, 48], title, kind, fontSize=19);

local pages(tr) = [
  page('avatar_scene_node', tr('MY AVATARS', '내 아바타', 'マイアバター'), 'avatar_detail_text', [
    button('button_synthesis', 572, tr('SYNTHESIS', '합성', '合成'), 'plain'),
    button('button_install', 744, tr('EQUIP', '장착', '装備'), 'primary'),
  ]),
  page('avatar_synthesis_node', tr('CHOOSE A MATERIAL', '재료 선택', '素材を選択'), 'synthesis_detail_text', [
    button('button_continue_0', 572, tr('BACK', '뒤로', '戻る'), 'plain'),
    button('button_continue', 744, tr('CONTINUE', '계속', '次へ'), 'primary'),
    ui.node('no_material', [530, 296], [
      ui.icon('icon', 'cards', [0, 36], 56, palette.slate),
      ui.text('words', '', [0, -24], 20, palette.pale)
      { text: tr('No card fits yet.', '재료로 쓸 카드가 없습니다.', '素材にできるカードがありません。') },
    ]),
  ]) + ui.hidden,
];

local label(name, y) = ui.text(name, '', [left, y], 16, palette.pale) + ui.left { maxWidth: 124 };
local value(name, y) = ui.heading(name, '-', [right, y], 22) + ui.right;

local details(tr) = [
  ui.glass('detail_window', [panelX, 288], [248, 512]),
  ui.heading('avatar_info_header', '', [left, headerY], 22, palette.cyan) + ui.left { maxWidth: 208 },
  ui.rule('detail_rule', [panelX, 490], 232),
  ui.ring('portrait_ring', [panelX, 376], 192, palette.steel),
  ui.sprite('portrait', 'avatar_res/avatar_0000000000.png', [panelX, 380]) + ui.hidden { scale: 0.34 },
  ui.node('no_selection', children=[
    ui.icon('icon', 'cards', [panelX, 376], 64, palette.slate),
    ui.text('words', tr('Tap a card', '카드를 선택하세요', 'カードを選んでください'), [panelX, 248], 18, palette.pale),
    value('no_grade', 196),
  ]),
  ui.heading('avatar_name', '', [panelX, 248], 28) { maxWidth: 208 },
  ui.rule('name_rule', [panelX, 222], 232),
  label('grade_text', 196),
  badges.gradeMarks('grade_node', [right - 44, 196]),
  label('synthpt_text', 162),
  value('synthpt_value', 162),
  label('score_text', 128),
  value('score_value', 128),
  ui.node('plugin_able', children=[
    label('plugin_header', buttonY),
    ui.icon('lock', 'lock', [right - 10, buttonY], 20, palette.slate),
  ]),
] + ui.gauge('op_gauge', [panelX, 102], [208, 8]);

// The grid's measures are fixed and wider than the room beside the detail panel, so it is shown smaller.
local board(tr) = ui.root([
  ui.glass('grid_window', [530, 288], [628, 512]),
  ui.rule('top_rule', [530, 490], 612),
  ui.rule('bottom_rule', [530, 102], 612),
  ui.scroll('avatar_item_scroll', [220, 103], [712, 440]) { scale: 0.878 },
  ui.node('scroll_hint', [828, 296], [
    ui.icon('up', 'up', [0, 12], 16, palette.cyan),
    ui.icon('down', 'down', [0, -12], 16, palette.cyan),
  ]) + ui.hidden,
] + pages(tr) + details(tr));

local equippedMark = ui.root([
  ui.ring('wave', [0, 0], 36, palette.gold) {
    opacity: 0,
    anim: { opacity: motion.fadeOut(4, 60), scale: motion.tween(4, 60, 0.15, 0.55) },
  },
  ui.node('seal', children=[
    ui.plate('ground', [0, 0], [32, 32], palette.gold),
    ui.icon('tick', 'check', [0, 0], 22, palette.night),
  ]) { anim: { scale: motion.popIn(0, 20, 0) } },
]);

ui.localized('avatar_inventory', board) {
  'card_selection.csb': equippedMark,
  'avatar_inventory_item.csb': ui.root([card.button(1.32, [
    generator.highlight('avatar_tab', card.centre) + ui.hidden,
    ui.embed('card_selection', 'card_selection.csb', [138, 194]) + ui.hidden,
  ])]),
}

// The pause menu, whose nodes count from the screen's centre.
local motion = import 'lib/motion.libsonnet';
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

// The page comes in frames 0 to 5, gives way to the options by 15, is back from 30 to 35 and gone at 40.
local onPage = { anim: {
  visible: [[0, true], [10, false], [25, true]],
  opacity: motion.fadeOut(5, 10) + motion.fadeIn(25, 30),
} };
local inOptions = { visible: false, anim: {
  visible: [[0, false], [10, true], [25, false]],
  opacity: motion.fadeIn(10, 15) + motion.fadeOut(20, 25),
} };

local choice(number, icon, words, kind='plain') =
  local ink = if kind == 'plain' then palette.pale else palette.night;
  ui.button('Button_' + number, [0, 146 - 68 * number], [400, 56], words, kind, fontSize=22)
  { children+: [ui.icon('icon', icon, [36, 28], 24, ink)] };

local setting(slider, value, words, hint, y) = [
  part + inOptions
  for part in [
    ui.heading(slider + '_caption', words, [-200, y + 36], 20) + ui.left,
    ui.heading(value, '', [200, y + 36], 22, palette.cyan) + ui.right,
    ui.slider(slider, [0, y], 400),
    ui.text(slider + '_hint', hint, [-200, y - 30], 14, palette.pale) + ui.left { maxWidth: 400 },
  ]
];

local confirmation(tr, ok, y) = [
  ui.button('Button_cancel', [-104, y], [192, 52], tr('CANCEL', '취소', 'キャンセル'), 'plain'),
  ui.button('Button_ok', [104, y], [192, 52], ok),
];

local page(tr) =
  local header(words) = ui.heading('header', words, [0, 164], 28, palette.cyan) { spacing: 3 };
  local controls = [
    ui.veil() { touch: false },  // it lingers over the first notes after a resume
    ui.glass('window', [0, 0], [480, 400], 'solid'),
    ui.rule('header_rule', [0, 130], 448),
    ui.node('bottom_ctrl', children=[
      header(tr('PAUSE', '일시 정지', 'ポーズ')),
      choice(1, 'play', tr('RESUME', '계속하기', '再開'), 'primary'),
      choice(2, 'retry', tr('RESTART', '다시 시작', 'リスタート')),
      choice(3, 'options', tr('OPTIONS', '옵션', 'オプション')),
      choice(4, 'exit', tr('QUIT', '그만두기', 'やめる')),
    ]) + onPage,
    ui.node('bottom_ctrl_0', children=[header(tr('OPTIONS', '옵션', 'オプション'))]
                                      + confirmation(tr, tr('SAVE', '저장', '保存'), -146)) + inOptions,
  ];
  // Each slider bears the other's name.
  local sync = setting('Slider_sfxvol', 'sync_numb', tr('Sync', '싱크', 'タイミング調整'), tr(
    'Raise it if you often see SLOW, lower it for FAST.',
    'SLOW가 자주 보이면 올리고, FAST가 자주 보이면 내리세요.',
    'SLOWが多いときは上げ、FASTが多いときは下げます。'
  ), 64);
  local volume = setting('Slider_sync', 'vol_numb_0', tr('Hit sound', '타격음', 'タップ音'), tr(
    'How loud a note sounds when you hit it.', '노트를 칠 때 나는 소리의 크기입니다.', 'ノーツを叩いたときの音量です。'
  ), -52);
  ui.root([
    ui.node('all_ctrl', children=controls + sync + volume) + ui.hidden { anim: {
      visible: [[0, true], [40, false]],
      opacity: motion.fadeIn(0, 5) + motion.fadeOut(35, 40),
    } },
  ]);

local question(tr, header, words, ok) = ui.popup(
  [520, 272], [ui.paragraph('question', words, [0, 8], [456, 88])] + confirmation(tr, ok, -82), 'header', header
);

ui.localized('pause_node', page)
+ ui.localized('restart', function(tr) question(tr, tr('RESTART', '다시 시작', 'リスタート'), tr(
  'Play this chart again from the start?', '이 채보를 처음부터 다시 플레이할까요?', 'この譜面を最初からやり直しますか？'
), tr('RESTART', '다시 시작', 'やり直す')))
+ ui.localized('quit', function(tr) question(tr, tr('QUIT', '그만두기', 'やめる'), tr(
  'Go back to music selection?\nThis play will not be recorded.',
  '곡 선택으로 돌아갈까요?\n이번 플레이는 기록되지 않습니다.',
  '選曲に戻りますか？\nこのプレイは記録されません。'
), tr('QUIT', '그만두기', 'やめる')))

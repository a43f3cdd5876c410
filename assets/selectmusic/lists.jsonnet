// The rows of the folder stack, the song list and the chart list.
local palette = import 'lib/palette.libsonnet';
local ui = import 'lib/ui.libsonnet';

local songRow =
  local y = 32, title(name, pos) = ui.heading(name, '', pos, 21, palette.black) + ui.left;
  ui.root([
    ui.sprite('Ground', 'selectmusic/row.png', [253, y]),
    ui.sprite('SelectedNode', 'selectmusic/row_selected.png', [253, y]) + ui.hidden,
    ui.node('LevelNode', [69, y], [
      ui.sprite('LevelIcon', 'ms-songlist-level-badge-01easy.png'),
      ui.heading('LevelNumberText', '', [0, 7], 30, palette.night),
    ]),
    ui.clip('TextPanel', [112, y - 18], [200, 36], [title('Title', [0, 18])]),
    title('Title_2', [112, y]),
    ui.sprite('star_icon', 'selectmusic/star_on.png', [330, y]) { scale: 0.6 },
    ui.node('LockNode', [366, y], [
      ui.sprite('LockIcon', 'ms-songlist-song-bg-lock-black.png', [0, 5]),
    ] + ui.gauge('LockGage', [0, -14], [30, 5])),
    ui.node('ClearNode', [422, y], [
      ui.plate('ground', [0, 0], [60, 46], palette.navy),
      ui.sprite('ClearIcon', 'ms-songlist-rank-badge-rank-d.png', [0, 9]),
      ui.heading('ClearPerText', '', [-1, -12], 14, palette.pale),
    ]),
    ui.bar('DLGage', [212, 10], [200, 5], 'pink') + ui.hidden,
  ]) { size: [466, 65] };

{
  // A folder hangs from its position.
  'SongTagNode.csb': ui.root([
    ui.sprite('Background', 'ms-songlist-folder-black.png', [245, 41]),
    ui.heading('Title', '', [102, 41], 22) + ui.left,
    ui.caption('Count', '', [418, 41]) + ui.right,
    ui.touchArea('Button', [245, 41], [442, 62]) + ui.litWhenPressed,
  ]) { anchor: [0, 1] },

  'SongNode.csb': songRow,

  'SongListEmpty.csb': ui.root([
    ui.icon('icon', 'music', [245, 150], 48, palette.steel),
    ui.paragraph('text', '', [245, 80], [380, 64], 18, palette.pale),
  ]) { size: [466, 300] },

  'ChartLevelNode.csb': ui.root([
    ui.well('Ground', [107, 40], [214, 72]),
    ui.sliced('Selected', 'selectmusic/chosen.png', [107, 40], [214, 72], 11),
    ui.sprite('LevelBG', 'chart-badge-large-01easy.png', [68, 40]),
    ui.caption('level_label', 'LV', [142, 32], palette.slate),
    ui.heading('Level', '', [178, 40], 36) { maxWidth: 44 },
  ]),
}

// The numbers that the game and the server play by. The game receives them all, as texts, at every sign-in.
{
  'server/config.json': {
    // How far from its time, in seconds, a note may be hit. EASY is a tenth kinder, EXTRA a tenth stricter.
    perfecttime: '0.055',
    greattime: '0.1',
    goodtime: '0.15',

    // The share of a note's worth that a judgement earns, and the same in points of a hundred.
    perfectper: '1',
    greatper: '0.7',
    goodper: '0.4',
    missper: '0',
    perfectscore: '100',
    greatscore: '70',
    goodscore: '40',
    missscore: '0',

    // A chart is worth its base, a bonus per level and a bonus per grade of the card. The displays have five digits:
    // a level 20 BOSS chart with a gold plus card comes to 99500.
    easy_basescore: '50000',
    core_basescore: '60000',
    extra_basescore: '70000',
    boss_basescore: '75000',
    chart_bonusscore: '1000',
    avatar_gradescore: '1000',
    avatar_plusscore: '500',

    // What a play brings at an accuracy of 100 %: Form, and experience for the equipped card.
    playform_base: '100',
    playform_perlevel: '20',
    playexp_base: '25',
    playexp_perlevel: '3',

    // A new account can try every purchase, and any chart for its first plays.
    start_zd: '10000',
    start_form: '30000',
    trialplay_count: '5',

    // The retry costs ZD, the others Form.
    gotchacost: '1000',
    gotcharetrycost: '30',
    synthesiscost_bronze: '500',
    synthesiscost_silver: '1500',
    synthesiscost_gold: '3000',
  },

  // Every tier has three steps of 100 rank points.
  local tiers = ['Bronze', 'Silver', 'Gold', 'Platinum', 'Diamond', 'Challenger', 'Master'],
  'server/grades.json': std.mapWithIndex(
    function(index, name) { gradename: name, value: index + 1, semigrade: 3, imageurl: '' }, tiers
  ),
}

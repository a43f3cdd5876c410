// The button timelines that more than one screen plays.
local ui = import 'lib/ui.libsonnet';

{
  [stem + '.csb']: ui.effectLayout()
  for stem in [
    'yes_button_fx',
    'no_button_fx',
    'purchase_button_fx',
    'cancel_button_fx',
    'button_purchase_fx',
    'button_cancel_fx',
    'error_button_ok',
    'login_buttons/02_ok',
    'login_buttons/02_cancel',
  ]
}

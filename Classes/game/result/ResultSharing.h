#pragma once

/// The screen captures behind the share buttons. Their callbacks reach the scene through g_pResult.

#include <ctime>
#include <string>

namespace orbit {

/// The file of the last Facebook capture.
extern std::string fName;

/// "2016-08-31 PM 01:05"
std::string shareTimeText(const std::tm& time);

/// Ends a Twitter share: the caption goes.
void CaptureTwitter();
void CaptureFacebook(bool succeeded, const std::string& file);
/// Captures the screen and opens the Facebook share dialog with it.
void recieveFacebookInfo();
void CaptureScene(const std::string& file);

}  // namespace orbit

#pragma once

#include <functional>
#include <string>

#include "platform/webview/WebView.h"

/// What the web sign-in clients do alike. The providers' addresses are settings, each ending in a slash.
namespace orbit {

/// Hears the provider's answer, or a text that begins with kSignInErrorPrefix.
using SignInCallback = std::function<void(std::string text)>;

inline constexpr char kSignInErrorPrefix[] = "Error : ";
inline constexpr char kSignInDenied[] = "Error : denied certification";
inline constexpr char kSignInNetworkError[] = "Error : network error";

namespace webSignIn {

/// A view at the centre of the screen that covers most of it.
WebView* openPage(const std::string& url, WebView::FinishHandler finished);

/// Whether `url` lies below the provider address in that setting.
bool isFrom(const std::string& url, const std::string& setting);

/// Does nothing without a callback.
void report(SignInCallback callback, const std::string& text);
/// Reports the profile, provided that it names an account.
void reportProfile(const SignInCallback& callback, const HttpResponse& response);

/// Logs how the request went, but nothing of the body, which holds tokens.
void logReply(const HttpResponse& response);
/// Logs the reply and returns its body; empty unless the status is 200.
std::string takeBody(const HttpResponse& response);

/// A text member of a JSON object; empty when there is none.
std::string stringMember(const std::string& json, const char* name);

}  // namespace webSignIn
}  // namespace orbit

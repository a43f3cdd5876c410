#include "server/providers/StandIn.h"

#include "server/support/Fields.h"

namespace server::standIn {
namespace {

constexpr std::size_t kLongestName = 64;

struct Wording {
    std::string_view language;
    const char *heading, *warning, *request, *hint, *allow, *refuse;
};

constexpr Wording kWordings[] = {
    {"en", "local stand-in", "This page comes from your own game server. Nothing is sent to the real service.",
     "Any name makes an account, and the same name opens it again.", "Account name", "Allow ORBITUNE", "Refuse"},
    {"ko", "로컬 대체 페이지", "이 페이지는 게임 서버가 직접 제공합니다. 실제 서비스로는 아무것도 전송되지 않습니다.",
     "이름을 입력하면 계정이 만들어지고, 같은 이름으로 다시 로그인할 수 있습니다.", "계정 이름", "ORBITUNE 허용",
     "거부"},
    {"ja", "ローカル代替ページ", "このページはゲームサーバーが提供しています。実際のサービスには何も送信されません。",
     "名前を入力するとアカウントが作られ、同じ名前で再びログインできます。", "アカウント名", "ORBITUNEを許可", "拒否"},
};

const Wording& wordingFor(const Request& request) {
    const auto isWanted = [&](const Wording& wording) { return request.language.starts_with(wording.language); };
    const auto* wanted = std::ranges::find_if(kWordings, isWanted);
    return wanted == std::end(kWordings) ? kWordings[0] : *wanted;
}

std::string element(const std::string& tag, const std::string& content, const std::string& attributes = {}) {
    return "<" + tag + (attributes.empty() ? "" : " ") + attributes + ">" + content + "</" + tag + ">\n";
}

Response document(const std::string& title, const std::string& body, Status status = Status::Ok) {
    return {.status = status,
            .contentType = "text/html; charset=utf-8",
            .body = "<!doctype html>\n" + element("title", title) + element("body", body)};
}

}  // namespace

Consent::Consent(const Request& request) : name(formField(request.body, "account")) {
    const std::string decision = formField(request.body, "decision");
    allowed = decision == "allow" && !name.empty() && name.size() <= kLongestName && isSoundText(name);
    refused = decision == "refuse";
}

Response consentPage(const std::string& provider, const Request& request) {
    const Wording& words = wordingFor(request);
    const std::string title = provider + " · " + words.heading;
    const std::string controls = std::string("<input name=account placeholder='") + words.hint + "'>\n" +
                                 element("button", words.allow, "name=decision value=allow") +
                                 element("button", words.refuse, "name=decision value=refuse");
    return document(title, element("h1", title) + element("p", words.warning) + element("p", words.request) +
                               element("form", controls, "method=post"));
}

Response page(const std::string& title, const std::string& text, Status status) {
    return document(title, text.empty() ? "" : element("h1", title) + element("p", text), status);
}

Response redirect(const std::string& url) { return {.status = Status::Redirect, .headers = {{"Location", url}}}; }

Response json(const Json::Value& value, Status status) {
    return {.status = status, .contentType = "application/json", .body = writeJson(value)};
}

Response refusal(const char* error, Status status) { return json(object({{"error", error}}), status); }

std::string accountId(const std::string& provider, const std::string& name) {
    constexpr std::size_t kHexDigits = 15;
    constexpr int kHexadecimal = 16;
    return std::to_string(std::stoull(sha256(provider + "/" + name).substr(0, kHexDigits), nullptr, kHexadecimal));
}

std::string homeOf(const Request& request, const std::string& folder) {
    return "http://" + request.host + "/" + folder + "/";
}

}  // namespace server::standIn

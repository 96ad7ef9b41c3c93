/*
 * Checks the desktop shell from two sides: a table of strings put through isWebAddress, and JSON
 * messages sent to a DesktopShell whose launcher is a lambda that records argument vectors and
 * starts nothing. The second test sends one good address and five messages to be refused, so a
 * single recorded launch proves both outcomes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Desktop/DesktopShell.h"

namespace desktop {
namespace {

TEST(DesktopShell, OnlyHttpAndHttpsAddressesCountAsWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/a/b?c=d#e", true},
        {"HTTPS://Example.com", true},
        {"https://user@example.com:8080/", true},
        {"", false},
        {"http://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://user@/", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"-http://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\x7f", false},
        {"httpsx://example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isWebAddress(c.url), c.web) << '"' << c.url << '"';
}

TEST(DesktopShell, OpensWebAddressesWithAnArgumentVectorAndRefusesTheRest) {
    std::vector<std::vector<std::string>> launched;
    DesktopShell shell([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    auto openURL = [](const char* url) {
        // The url is spliced in as raw JSON, so callers bring their own quotes; that is how the
        // bare number 7 can stand in for a string.
        return fmt::format(R"({{"calling_method_name":"openURL","calling_method_params":{{"url":{}}}}})", url);
    };
    shell.send(openURL(R"url("https://example.com/x?a=1;b=$(id)")url"));
    shell.send(openURL(R"("file:///etc/passwd")"));
    shell.send(openURL("7"));
    shell.send(R"({"calling_method_name":"openURL"})");
    shell.send(R"({"calling_method_name":"openGame","calling_method_params":{"url":"https://example.com"}})");
    shell.send("not json");
    ASSERT_EQ(launched.size(), 1u);
    // The address must arrive as one untouched element: in an argument vector the semicolon and
    // $(id) are plain characters, not shell syntax.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/x?a=1;b=$(id)"}));
}

}  // namespace
}  // namespace desktop

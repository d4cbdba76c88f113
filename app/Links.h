// The addresses the program opens: the games portal's dominoes rooms and the maker's pages.
#pragma once

// "http://" + host + "/games/dominoes?tab=" + the room's value.
constexpr const char* kPortalHost = "games.example.com";
constexpr const char* kMakerSite = "http://www.korvane.example.com/";
constexpr const char* kMakerContactPage = "http://www.korvane.example.com/contact-support.php";
// The two link texts of the About box.
constexpr const char* kMakerSiteText = "www.korvane.example.com";
constexpr const char* kSupportMailText = "support@korvane.example.com";

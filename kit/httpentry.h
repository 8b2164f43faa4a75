#pragma once
// The network module's entry point (kit/modules/net.cpp), found by name at run time
// by kit::httpGet. This is its only declaration: the module checks its definition
// against it at compile time.

#include "kit/http.h"

namespace kit {

inline constexpr const char* kNetModule = "kelvara_net";
inline constexpr const char* kHttpGetSymbol = "kelvara_http_get";

// Starts the GET; the answer comes as kit::httpGet says (kit/http.h), with headers
// capped at maxHeaders bytes.
using HttpGetEntry = void(const QUrl& url, int timeoutMs, qint64 maxBody, qint64 maxHeaders,
                          QObject* context, const HttpDone& done);

// For tests only: the certificate file (PEM) that https peers are verified against
// instead of the system's authorities, or the system's again with an empty path.
inline constexpr const char* kHttpTestAuthoritySymbol = "kelvara_http_test_authority";
using HttpTestAuthorityEntry = void(const QByteArray& pemFile);

}  // namespace kit

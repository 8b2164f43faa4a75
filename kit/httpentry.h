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

// For tests only: the program run as the desktop's proxy lookup instead of
// kelvara-proxyquery (its own again with an empty path), and an error (an errno value)
// that the next start of a lookup fails with, as if the system had refused it (none
// with 0): EMFILE and ENFILE at the making of its pipe, the others at its spawn.
// Either way a lookup that could not start before is tried again.
inline constexpr const char* kHttpTestLookupSymbol = "kelvara_http_test_lookup";
using HttpTestLookupEntry = void(const QByteArray& program, int failNextStart);

// For tests only: ends the network thread (requests still running are answered as
// failed), and sets an error (an errno value) that its next start fails with, as if
// the system had refused it (none with 0).
inline constexpr const char* kHttpTestThreadSymbol = "kelvara_http_test_thread";
using HttpTestThreadEntry = void(int failNextStart);

}  // namespace kit

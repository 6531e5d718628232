#pragma once
// A fresh self-signed certificate for 127.0.0.1 and localhost, written as PEM
// files, so TLS tests need no key kept in the repository.

#include <filesystem>
#include <string>

namespace net_test {

struct TestCertificate {
    std::filesystem::path CertificateFile;
    std::filesystem::path KeyFile;
    std::string CertificatePem;
};

TestCertificate MakeTestCertificate(const std::filesystem::path& folder);

}  // namespace net_test

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Small files on disk. Failures throw an error that names the file and the cause.
namespace services::disk {

/// Makes sure that a folder exists and can be written to.
void PrepareFolder(const std::filesystem::path& folder);

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Whatever happens, even a power cut, the file is either the old one or the new one. Only its owner can read it.
void Replace(const std::filesystem::path& file, std::string_view bytes);

/// Makes an empty file that only its owner can read, unless there is one.
void Touch(const std::filesystem::path& file);

void Append(const std::filesystem::path& file, std::string_view bytes);

/// Whether a failed write's `errno` means that there is no room left for the file.
bool IsFull(int error);

/// Throws the error of a write that found no room.
[[noreturn]] void ThrowFull(const std::filesystem::path& file);

/// Tells the player about a file that cannot be used, and which has not been changed.
[[noreturn]] void ThrowDamaged(const std::filesystem::path& file, std::string_view cause);

} // namespace services::disk

// Keeps the support library non-empty before shared fixtures exist.

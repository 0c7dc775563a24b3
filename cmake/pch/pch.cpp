// The translation unit the precompiled headers of the Windows tree are built with.

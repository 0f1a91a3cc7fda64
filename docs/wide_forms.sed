s|^CELVO_API .* (cv\w+)W\(|/** The wide form of \1A(). */ &|

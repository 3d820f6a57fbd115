object A: T
  Tag = -9223372036854775809
end

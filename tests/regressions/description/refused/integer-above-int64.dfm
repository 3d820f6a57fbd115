object A: T
  Tag = 9223372036854775808
end

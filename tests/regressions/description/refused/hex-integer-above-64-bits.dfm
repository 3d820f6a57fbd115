object A: T
  Tag = $10000000000000000
end
